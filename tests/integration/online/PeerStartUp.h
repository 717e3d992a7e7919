#pragma once
// The start of a scripted online peer: a game set up headless on its own data folder, pointed
// at the test's server and on its splash screen, the first launch's pop-up already answered.
#include <csignal>
#include <iostream>
#include <string>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppGlobals.h"

namespace itest {

// 0 when the game is up; otherwise the peer's exit code.
inline int StartPeer(const std::string& resources, const std::string& dataDir,
                     const std::string& host, const std::string& port, void (*onSignal)(int)) {
    std::string why;
    if (!engine::DataFolderLock::Acquire(dataDir, &why)) {
        std::cerr << why << "\n";
        return 6;
    }
    engine::Paths::resources = resources;
    engine::Paths::dataDir = dataDir;
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetLogFile(dataDir + "/cricket.log");
    std::signal(SIGTERM, onSignal);
    engine::Prefs::SetInt("IsFirstTime", 1);
    cricket::app::Options opts;
    opts.headless = true;
    if (!cricket::app::Setup(opts)) return 3;
    cricket::AppGlobals::SetServerOverride(host, port);
    if (!engine::SceneManager::LoadSceneNow("Splash")) return 4;
    return 0;
}

}  // namespace itest
