#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

enum class PrimitiveType : int {
    Sphere = 0,
    Capsule = 1,
    Cylinder = 2,
    Cube = 3,
    Plane = 4,
    Quad = 5
};

// Triangle mesh in the engine's space. Front faces wind clockwise seen from outside (the
// geometric cross product (b - a) x (c - a) points along the outward normal).
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    void SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    const Bounds& bounds() const { return bounds_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

    // Shared built-in meshes (sizes as the usual engine primitives: cube 1, sphere diameter 1,
    // cylinder and capsule 2 high and 1 wide, plane 10 x 10 facing up, quad 1 x 1 facing -z).
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // "Cube", "Sphere", ...; null when unknown.
    static std::shared_ptr<Mesh> PrimitiveByName(const std::string& name);
    static const char* PrimitiveName(PrimitiveType type);

    // Upload bookkeeping for the GPU renderer.
    uint64_t version() const { return version_; }
    mutable unsigned gpuVao = 0, gpuVbo = 0, gpuIbo = 0;
    mutable uint64_t gpuVersion = 0;
    mutable unsigned gpuContext = 0;  // the GL context the names belong to

private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

// Builds meshes vertex by vertex; triangles are turned to face along their vertex normals.
class MeshBuilder {
public:
    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    std::shared_ptr<Mesh> Build(const std::string& name);

    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere(int slices = 24, int stacks = 16);
    static std::shared_ptr<Mesh> Cylinder(int slices = 24);
    static std::shared_ptr<Mesh> Capsule(int slices = 24, int capStacks = 6);
    static std::shared_ptr<Mesh> Plane(int cells = 10);
    static std::shared_ptr<Mesh> Quad();

private:
    std::vector<MeshVertex> v_;
    std::vector<uint32_t> i_;
};

}  // namespace engine
