#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Something drawn in a canvas rect: a colour, a tint the widgets fade (the "renderer colour")
// and a raycast-target flag.
class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& o);
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget = true;

    // Tint and alpha applied on top of color (selectable transitions, fades).
    Color canvasRendererColor() const { return rendererColor_; }
    void SetCanvasRendererColor(const Color& c);
    float GetAlpha() const { return rendererColor_.a; }
    void SetAlpha(float a);
    // Fades the tint toward a colour or the alpha toward a value over duration seconds of
    // scaled time, or unscaled time when ignoreTimeScale. A duration of zero applies at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool fading() const { return tween_.active; }

    // Colour to draw: color x tint, alpha x canvas-group alpha.
    Color DrawColor() const;

    // Advances every running fade by one frame.
    static void AdvanceFades(float deltaTime, float unscaledDeltaTime);

    // Preferred size for layout (native size of a sprite, measured text).
    virtual Vector2 PreferredSize() const { return {0, 0}; }
    enum class Kind : int { Other = 0, Image = 1, RawImage = 2, Text = 3 };
    virtual Kind kind() const { return Kind::Other; }
    virtual bool Raycast(Vector2 screenPoint) const {
        (void)screenPoint;
        return true;
    }

protected:
    void SetLayoutDirty();

private:
    struct Tween {
        bool active = false;
        Color from, to;
        float duration = 0, elapsed = 0;
        bool unscaled = false, useRGB = true, useAlpha = true;
    };
    void Step(float dt);
    Color color_ = Color::white();
    Color rendererColor_ = Color::white();
    Tween tween_;
};

// Resolves a sprite named in a template (installed by the asset layer).
using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Kind kind() const override { return Kind::Image; }
    void ReadFields(const nlohmann::json& f) override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Drawn instead of sprite while set (sprite-swap transitions).
    std::shared_ptr<Sprite> overrideSprite;
    const std::shared_ptr<Sprite>& activeSprite() const {
        return overrideSprite ? overrideSprite : sprite_;
    }
    const std::string& spriteName() const { return spriteName_; }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    bool preserveAspect = false;
    // Points where the sprite's alpha is below this do not hit the image (0: the whole rect
    // hits). Sliced and tiled images map the point through their borders and tiles.
    float alphaHitTestMinimumThreshold = 0.0f;
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();
    // The sprite pixel (within sprite->rect, origin bottom-left) drawn at a point of the rect
    // given from its lower-left corner, for the image's type.
    Vector2 SpritePixelAt(Vector2 pointInRect) const;
    bool Raycast(Vector2 screenPoint) const override;
    // Alpha of a sprite's texture at a texture pixel (installed by the renderer).
    using AlphaSampler = std::function<float(const Sprite& sprite, Vector2 texturePixel)>;
    static AlphaSampler& alphaSampler();

    Vector2 PreferredSize() const override;
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return PreferredSize().x; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return PreferredSize().y; }
    float flexibleHeight() const override { return -1; }

    static SpriteResolver& spriteResolver();

private:
    std::shared_ptr<Sprite> sprite_;
    std::string spriteName_;
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
public:
    Kind kind() const override { return Kind::RawImage; }
    void ReadFields(const nlohmann::json& f) override;
    std::shared_ptr<Texture2D> texture;
    std::string textureName;
    Rect uvRect{0, 0, 1, 1};
};

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };

    Kind kind() const override { return Kind::Text; }
    void ReadFields(const nlohmann::json& f) override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    std::string font = "Default";
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Size of the text laid out at a wrap width (no wrapping when wrapWidth <= 0).
    Vector2 Measure(float wrapWidth) const;
    Vector2 MeasureAt(int fontSize, float wrapWidth) const;
    static Vector2 MeasureString(const std::string& text, int fontSize, float lineSpacing,
                                 float wrapWidth);
    // The font size to draw at in a rect of this size: with best fit, the largest size from
    // resizeTextMinSize to resizeTextMaxSize at which the text fits (the minimum when none
    // does); otherwise fontSize.
    int BestFitSize(Vector2 size) const;
    Vector2 PreferredSize() const override;
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    // Text measurement (the renderer installs one that uses its font atlas). The default
    // counts characters at half the font size each and lines at 1.15 font sizes.
    using Measurer = std::function<Vector2(const std::string& text, int fontSize, float lineSpacing,
                                           float wrapWidth)>;
    static Measurer& measurer();

private:
    static int measurer_version();
    std::string text_;
    int fontSize_ = 14;
    struct Fit {
        bool valid = false;
        std::string text;
        Vector2 size;
        int lo = 0, hi = 0;
        bool wrap = false;
        float lineSpacing = 0;
        int measurer = 0;
        int result = 0;
    };
    mutable Fit fit_;
};

// Clips the graphics below it to its rect (scroll view viewports).
class RectMask2D : public UIBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Clips like RectMask2D; showMaskGraphic says whether its own graphic is drawn.
class Mask : public UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    bool showMaskGraphic = true;
};

}  // namespace engine
