/*
 * Picks the asset bundle configuration URL for a device class that the caller has already decided.
 */
#include "game/base/GameConsts.h"

#include "engine/log/Debug.h"

namespace cricket::GameConsts {

// Only highEnd chooses the URL; graphicsMemoryMb goes into the log line and nowhere else. With
// false and 8192 the low-end URL is still returned.
std::string SeverInfo::GetAssetBundleConfigFileURL(bool highEnd, int graphicsMemoryMb) const {
    if (highEnd) {
        engine::Debug::Log(
            "<color=pink>[HIGH-END DEVICE] VRAM:" + std::to_string(graphicsMemoryMb) + "</color>");
        return assetBundleConfigFileURL_HIGH_END;
    }
    engine::Debug::Log("<color=pink>[LOW-END DEVICE] VRAM:" + std::to_string(graphicsMemoryMb) +
                       "</color>");
    return assetBundleConfigFileURL_LOW_END;
}

}  // namespace cricket::GameConsts
