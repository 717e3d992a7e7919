/*
 * Holds one scene's name, load state and objects; the data is private and World, as a friend,
 * maintains it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Every object of the scene in creation order.
    std::vector<GameObject*> AllObjects() const;

private:
    friend class World;
    std::string name_;
    bool loaded_ = true;
    int handle_ = 0;
    // Shared ownership keeps the objects alive, while roots_ holds plain pointers that must not
    // outlive them.
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
