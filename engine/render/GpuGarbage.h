#pragma once
#include <mutex>
#include <vector>

namespace engine {

// GPU objects whose owners died; the GL renderer deletes them on its thread at the next frame.
class GpuGarbage {
public:
    enum class Kind { Texture, Buffer, VertexArray };
    static void Post(Kind kind, unsigned id, unsigned context) {
        if (id == 0 || context == 0) return;
        std::lock_guard lock(Mutex());
        Items().push_back({kind, id, context});
    }
    struct Item {
        Kind kind;
        unsigned id;
        unsigned context;  // names from another (ended) context are dropped, not deleted
    };
    static std::vector<Item> Take() {
        std::lock_guard lock(Mutex());
        std::vector<Item> out;
        out.swap(Items());
        return out;
    }

private:
    static std::mutex& Mutex() {
        static auto* m = new std::mutex();  // outlives meshes and textures freed at exit
        return *m;
    }
    static std::vector<Item>& Items() {
        static auto* v = new std::vector<Item>();
        return *v;
    }
};

}  // namespace engine
