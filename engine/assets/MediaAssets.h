#pragma once

namespace engine {

// Lets Assets::Load answer textures (engine::Texture2D), audio clips (engine::AudioClip) and
// state machines (engine::AnimatorController) by (bundle, path), with the same lookup, path
// checks and caching as every other asset. Safe to call more than once.
void RegisterMediaAssetKinds();

}  // namespace engine
