#pragma once
// A game mode as the match scene sees it: its lifecycle and the steps that set up the match.

namespace cricket {

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
    // Runs set-up step `index` of the match scene (0 .. GetLoadingMaxIndex() - 1).
    virtual void OnLoading(int index) = 0;
    virtual int GetLoadingMaxIndex() = 0;
};

}  // namespace cricket
