#pragma once
// A UI fixture drawn in a real window on the private X server: screenshots of the frame and
// its pixels for the checks. Skips when no X server can be started.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "tests/engine/render/Xvfb.h"

namespace cricket::uitest {

template <class Base>
class WindowShot : public Base {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        Base::SetUp();
        ASSERT_TRUE(testing_support::OpenTestWindow()) << "the window did not open";
    }
    void TearDown() override {
        Base::TearDown();
        engine::Graphics::Shutdown();
    }
    // Writes the next frame to the screens folder and keeps its pixels (rows from the bottom).
    void Shot(const std::string& name) {
        std::filesystem::create_directories(CRICKET_SCREENS_DIR);
        engine::Graphics::CaptureScreenshot(std::string(CRICKET_SCREENS_DIR) + "/" + name);
        this->Frame();
        ASSERT_TRUE(engine::Graphics::lastCaptureSucceeded());
        ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w_, h_, pixels_));
    }

    int w_ = 0, h_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace cricket::uitest
