// Layout numbers far out of range, one field at a time, in the real splash canvas: the canvas is
// built, laid out and drawn through the GL draw-list backend without aborting, and every rect
// stays finite.
#include <cmath>
#include <fstream>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

nlohmann::json SplashCanvas() {
    std::ifstream in(std::string(std::getenv("CRICKET_RESOURCES")) +
                     "/resources/SplashScreenCanvas.json");
    return nlohmann::json::parse(in);
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

}  // namespace

TEST_F(GLRenderTest, OutOfRangeLayoutNumbersAreClampedAndDrawn) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    const nlohmann::json original = SplashCanvas();
    const nlohmann::json flat = original.flatten();
    int fields = 0;
    for (auto& [pointer, value] : flat.items()) {
        if (!value.is_number()) continue;
        ++fields;
        for (double hostile : {-1.7e308, 1.7e308, 3.5e38, -1e39}) {
            SCOPED_TRACE(pointer + " = " + std::to_string(hostile));
            nlohmann::json doc = original;
            doc[nlohmann::json::json_pointer(pointer)] = hostile;
            GameObject* canvas = ObjectBuilder::BuildAndWake(doc, nullptr, nullptr);
            ASSERT_NE(canvas, nullptr);
            Draw();
            for (auto* rt : canvas->GetComponentsInChildren<RectTransform>(true))
                ASSERT_TRUE(Finite(rt->rect())) << rt->gameObject()->name;
            World::Instance().DestroyImmediate(canvas);
        }
    }
    EXPECT_GT(fields, 50);
}
