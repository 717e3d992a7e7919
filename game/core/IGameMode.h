#pragma once
// A game mode as the rest of the game sees it: its lifecycle and the steps that set up the
// match scene.

namespace cricket {

enum class GameMode : int;

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual void Initialize(GameMode mode) = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
    // Runs set-up step `index` of the match scene (0 .. GetLoadingMaxIndex() - 1).
    virtual bool OnLoading(int index) = 0;
    virtual int GetLoadingMaxIndex() = 0;
};

}  // namespace cricket
