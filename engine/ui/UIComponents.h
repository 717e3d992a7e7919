#pragma once
#include <vector>

namespace engine {

class Component;
class Graphic;
class ILayoutElement;
class ILayoutController;
class CanvasGroup;
class Canvas;
class LayoutElement;
class Mask;

// The UI roles of one object's components, sorted once per change of its component list so
// layout, raycasts and drawing need no type tests per frame.
struct UIComponents {
    struct Element {
        Component* component;
        ILayoutElement* element;
    };
    struct Controller {
        Component* component;
        ILayoutController* controller;
        bool self;   // a size fitter
        bool group;  // a layout group
    };
    std::vector<const Component*> snapshot;
    std::vector<Element> elements;
    std::vector<Controller> controllers;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<Component*> masks;  // RectMask2D or Mask
    std::vector<Mask*> stencilMasks;
    std::vector<Canvas*> canvases;
    std::vector<LayoutElement*> layoutElements;

    // Enabled, live component checks.
    bool HasGroup() const;
    bool HasController() const;
    bool IgnoresLayout() const;
    bool Clips() const;
};

}  // namespace engine
