/*
 * Stores triangle meshes and generates the built-in shapes. The shape functions add vertices and
 * faces to a MeshBuilder, whose Triangle fixes the winding, and Build moves the result into a Mesh
 * through SetData. Sphere, cylinder and capsule share Revolve, which spins a profile around the y
 * axis. Mesh::Primitive builds a shape on first request and hands out the same object from then
 * on.
 */
#include "engine/render/Mesh.h"

#include <map>

#include "engine/render/GpuGarbage.h"

namespace engine {

// Hands the GL names over together with their context instead of deleting them here, since GL
// names mean something only in the context that made them.
Mesh::~Mesh() {
    GpuGarbage::Post(GpuGarbage::Kind::VertexArray, gpuVao, gpuContext);
    GpuGarbage::Post(GpuGarbage::Kind::Buffer, gpuVbo, gpuContext);
    GpuGarbage::Post(GpuGarbage::Kind::Buffer, gpuIbo, gpuContext);
}

// Replaces the whole mesh. Indices are not checked against the vertex count; the caller must keep
// them in range.
void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    if (!vertices_.empty()) {
        // Starting from the first vertex rather than zero keeps the origin out of the box of a
        // mesh that lies away from it.
        Vector3 mn = vertices_[0].position, mx = mn;
        for (auto& v : vertices_) {
            mn = glm::min(mn, v.position);
            mx = glm::max(mx, v.position);
        }
        bounds_.SetMinMax(mn, mx);
    } else {
        bounds_ = Bounds();
    }
    // Marks any uploaded copy as stale. Versions start at 1 and gpuVersion at 0, so a new mesh
    // also differs from its upload state.
    ++version_;
}

const char* Mesh::PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Cube";
}

// The cached mesh is shared by all callers, so SetData on it changes the shape for each of them.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
    auto& m = cache[type];
    if (!m) {
        switch (type) {
            case PrimitiveType::Sphere:
                m = MeshBuilder::Sphere();
                break;
            case PrimitiveType::Capsule:
                m = MeshBuilder::Capsule();
                break;
            case PrimitiveType::Cylinder:
                m = MeshBuilder::Cylinder();
                break;
            case PrimitiveType::Cube:
                m = MeshBuilder::Cube();
                break;
            case PrimitiveType::Plane:
                m = MeshBuilder::Plane();
                break;
            case PrimitiveType::Quad:
                m = MeshBuilder::Quad();
                break;
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::PrimitiveByName(const std::string& name) {
    // Relies on Quad being the last enumerator and the values having no gaps. The match is
    // case-sensitive.
    for (int i = 0; i <= static_cast<int>(PrimitiveType::Quad); ++i) {
        auto t = static_cast<PrimitiveType>(i);
        if (name == PrimitiveName(t)) return Primitive(t);
    }
    return nullptr;
}

uint32_t MeshBuilder::Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
    v_.push_back({p, n, uv});
    return static_cast<uint32_t>(v_.size() - 1);
}

// Takes indices returned by Add. The corners may come in either winding: if the face's cross
// product points against the summed vertex normals, two corners are swapped, so wrong normals turn
// the face round.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 n = v_[a].normal + v_[b].normal + v_[c].normal;
    const Vector3 face =
        glm::cross(v_[b].position - v_[a].position, v_[c].position - v_[a].position);
    // face is twice the triangle's area long, and its square is tested: legs of 0.0001 at a right
    // angle give 1e-16, and the triangle is dropped.
    if (glm::dot(face, face) < 1e-14f) return;  // degenerate (pole of a sphere)
    if (glm::dot(face, n) < 0) std::swap(b, c);
    i_.insert(i_.end(), {a, b, c});
}

// Corners must go round the outline, in either direction, because the quad is split along a-c.
void MeshBuilder::QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    // Moving leaves the vectors in an unspecified state; the clears below make the builder usable
    // for another mesh.
    m->SetData(std::move(v_), std::move(i_));
    v_.clear();
    i_.clear();
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Cube() {
    MeshBuilder b;
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Each face gets its own four vertices, 24 in all, because shared corners could not carry the
    // flat normals of three faces.
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // n and u are perpendicular unit vectors, so w has length 1 too. For n = (0, 1, 0), u is
        // (1, 0, 0) and w is (0, 0, -1).
        Vector3 w = glm::cross(n, u);
        Vector3 c = n * 0.5f;
        uint32_t i0 = b.Add(c - u * 0.5f - w * 0.5f, n, {0, 0});
        uint32_t i1 = b.Add(c + u * 0.5f - w * 0.5f, n, {1, 0});
        uint32_t i2 = b.Add(c + u * 0.5f + w * 0.5f, n, {1, 1});
        uint32_t i3 = b.Add(c - u * 0.5f + w * 0.5f, n, {0, 1});
        b.QuadFace(i0, i1, i2, i3);
    }
    return b.Build("Cube");
}

namespace {
// A ring-based surface of revolution around y: profile points (radius, y, normal in r-y plane).
struct ProfilePoint {
    float r, y;
    Vector2 n;  // (radial, y)
    float v;
};

// Makes one ring of vertices per profile point and joins neighbouring rings with quads. At a pole
// the ring shrinks to a point, and Triangle drops the half of each quad that has no area.
void Revolve(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int slices) {
    std::vector<std::vector<uint32_t>> rings;
    for (auto& p : profile) {
        std::vector<uint32_t> ring;
        // One vertex more than slices: the last lies on the first but has u = 1, so the texture
        // does not run backwards across the closing slice.
        for (int s = 0; s <= slices; ++s) {
            float a = 2.0f * Mathf::PI * s / slices;
            float cx = std::sin(a), cz = std::cos(a);
            Vector3 pos(p.r * cx, p.y, p.r * cz);
            Vector3 n = Vec3::Normalize(Vector3(p.n.x * cx, p.n.y, p.n.x * cz));
            ring.push_back(b.Add(pos, n, {static_cast<float>(s) / slices, p.v}));
        }
        rings.push_back(std::move(ring));
    }
    for (size_t k = 0; k + 1 < rings.size(); ++k)
        for (int s = 0; s < slices; ++s)
            b.QuadFace(rings[k][s], rings[k][s + 1], rings[k + 1][s + 1], rings[k + 1][s]);
}

// Fans triangles around a centre vertex. ny, 1 or -1, decides which way the disc faces, through
// the winding test in Triangle.
void Cap(MeshBuilder& b, float y, float r, float ny, int slices) {
    uint32_t c = b.Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    std::vector<uint32_t> ring;
    for (int s = 0; s <= slices; ++s) {
        float a = 2.0f * Mathf::PI * s / slices;
        ring.push_back(b.Add({r * std::sin(a), y, r * std::cos(a)}, {0, ny, 0},
                             {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}));
    }
    for (int s = 0; s < slices; ++s) b.Triangle(c, ring[s], ring[s + 1]);
}
}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Sphere(int slices, int stacks) {
    MeshBuilder b;
    std::vector<ProfilePoint> profile;
    // For 16 stacks, k = 8 gives t = PI / 2: radius 0.5 at y = 0, the equator. With 24 slices, 768
    // triangles less 48 empty ones at the poles leave 720.
    for (int k = 0; k <= stacks; ++k) {
        float t = Mathf::PI * k / stacks;  // 0 at the bottom pole
        float r = std::sin(t), y = -std::cos(t);
        profile.push_back({0.5f * r, 0.5f * y, {r, y}, static_cast<float>(k) / stacks});
    }
    Revolve(b, profile, slices);
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(int slices) {
    MeshBuilder b;
    Revolve(b, {{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, slices);
    // The caps have their own rim vertices with vertical normals, so the edge to the wall stays
    // sharp when lit.
    Cap(b, 1.0f, 0.5f, 1.0f, slices);
    Cap(b, -1.0f, 0.5f, -1.0f, slices);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(int slices, int capStacks) {
    MeshBuilder b;
    std::vector<ProfilePoint> profile;
    const float r = 0.5f;
    // Ends with a ring of radius 0.5 at y = -0.5 and v = 0.25. The top half starts with the same
    // radius at y = 0.5 and v = 0.75, and Revolve joins the two rings into the straight wall.
    for (int k = 0; k <= capStacks; ++k) {  // bottom hemisphere
        float t = 0.5f * Mathf::PI * k / capStacks;
        float rr = std::sin(t), yy = -std::cos(t);
        profile.push_back({r * rr, -0.5f + r * yy, {rr, yy}, 0.25f * k / capStacks});
    }
    for (int k = 0; k <= capStacks; ++k) {  // top hemisphere
        float t = 0.5f * Mathf::PI + 0.5f * Mathf::PI * k / capStacks;
        float rr = std::sin(t), yy = -std::cos(t);
        profile.push_back({r * rr, 0.5f + r * yy, {rr, yy}, 0.75f + 0.25f * k / capStacks});
    }
    Revolve(b, profile, slices);
    return b.Build("Capsule");
}

// cells must be at least 1, as it is a divisor. The default 10 gives 11 x 11 = 121 vertices and
// 200 triangles.
std::shared_ptr<Mesh> MeshBuilder::Plane(int cells) {
    MeshBuilder b;
    std::vector<uint32_t> grid;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
            grid.push_back(b.Add({(u - 0.5f) * 10.0f, 0, (v - 0.5f) * 10.0f}, {0, 1, 0}, {u, v}));
        }
    // A row has one vertex more than it has cells, so vertex (x, z) is at z * row + x.
    const int row = cells + 1;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            b.QuadFace(grid[z * row + x], grid[z * row + x + 1], grid[(z + 1) * row + x + 1],
                       grid[(z + 1) * row + x]);
    return b.Build("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Quad() {
    MeshBuilder b;
    const Vector3 n(0, 0, -1);
    uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t d = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    uint32_t e = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    // Listed this way the corners wind towards +z; Triangle swaps them to match the normal.
    b.QuadFace(a, c, d, e);
    return b.Build("Quad");
}

}  // namespace engine
