#pragma once
// A jointed figure for animation tests and benchmarks: eleven joints from "Hips", limbs
// hanging below their joints so a rotation of the joint swings the limb.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace testing_support {

struct HumanoidJoint {
    const char* path;       // from the figure's root
    engine::Vector3 local;  // joint position in its parent
    float limb;             // length of the limb below it (0: none)
};

inline const std::vector<HumanoidJoint>& HumanoidJoints() {
    static const std::vector<HumanoidJoint> joints = {
        {"Hips", {0, 0.95f, 0}, 0.0f},
        {"Hips/Spine", {0, 0.05f, 0}, 0.0f},
        {"Hips/Spine/Neck", {0, 0.6f, 0}, 0.0f},
        {"Hips/Spine/LeftShoulder", {-0.26f, 0.5f, 0}, 0.3f},
        {"Hips/Spine/LeftShoulder/LeftElbow", {0, -0.3f, 0}, 0.28f},
        {"Hips/Spine/RightShoulder", {0.26f, 0.5f, 0}, 0.3f},
        {"Hips/Spine/RightShoulder/RightElbow", {0, -0.3f, 0}, 0.28f},
        {"Hips/LeftHip", {-0.1f, -0.05f, 0}, 0.45f},
        {"Hips/LeftHip/LeftKnee", {0, -0.45f, 0}, 0.45f},
        {"Hips/RightHip", {0.1f, -0.05f, 0}, 0.45f},
        {"Hips/RightHip/RightKnee", {0, -0.45f, 0}, 0.45f},
    };
    return joints;
}

// The joints as empty objects under a new root object.
inline engine::GameObject* MakeHumanoidJoints(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    for (const auto& j : HumanoidJoints()) {
        std::string path = j.path;
        const size_t slash = path.rfind('/');
        engine::Transform* parent = slash == std::string::npos
                                        ? root->transform()
                                        : root->transform()->Find(path.substr(0, slash));
        auto* go = engine::GameObject::Create(path.substr(slash + 1));
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(j.local);
    }
    return root;
}

// Twenty single-channel cubic curves: the x and z Euler angles of the ten joints below the
// hips, swinging by up to `amplitude` degrees over one looping second.
inline nlohmann::json HumanoidCycle(float amplitude, float phase) {
    nlohmann::json curves = nlohmann::json::array();
    const auto& joints = HumanoidJoints();
    for (size_t i = 1; i < joints.size(); ++i) {
        for (const char* axis : {"x", "z"}) {
            nlohmann::json keys = nlohmann::json::array();
            for (int k = 0; k <= 4; ++k) {
                const float t = 0.25f * k;
                const float v = amplitude * std::sin(6.2831853f * (t + phase) + i) *
                                (axis[0] == 'x' ? 1.0f : 0.3f);
                keys.push_back({t, k == 4 ? keys[0][1].get<float>() : v});
            }
            curves.push_back({{"path", joints[i].path},
                              {"property", std::string("localEulerAngles.") + axis},
                              {"interpolation", "Cubic"},
                              {"keys", keys}});
        }
    }
    return {{"length", 1.0}, {"loop", true}, {"curves", curves}};
}

// Two looping states "Run" and "Stroke" with a cross-fade of `fade` seconds on "Go".
inline nlohmann::json HumanoidController(float fade) {
    nlohmann::json run = {
        {"name", "Run"},
        {"clip", "Run"},
        {"transitions",
         {{{"to", "Stroke"}, {"duration", fade}, {"conditions", {{{"parameter", "Go"}}}}}}}};
    nlohmann::json stroke = {{"name", "Stroke"}, {"clip", "Stroke"}};
    return {{"type", "AnimatorController"},
            {"name", "Humanoid"},
            {"parameters", {{{"name", "Go"}, {"type", "Trigger"}}}},
            {"clips", {{"Run", HumanoidCycle(35, 0)}, {"Stroke", HumanoidCycle(70, 0.3f)}}},
            {"layers",
             {{{"name", "Base Layer"},
               {"stateMachine", {{"entry", "Run"}, {"states", {run, stroke}}}}}}}};
}

}  // namespace testing_support
