/*
 * Keeps one process-wide list of live renderers, which the constructor joins and the destructor
 * leaves, and defines the order they are drawn in. Each renderer remembers its own place in the
 * list, so leaving takes constant time but shuffles the rest; SortForDrawing settles ties by
 * serial and not by list position for that reason.
 */
#include "engine/render/renderer_2d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/sorting_layers.hpp"

namespace kf::engine {

namespace {
std::vector<Renderer2D*>& Registry() {
    // Never destroyed: components may outlive static destruction order at exit.
    static auto* r = new std::vector<Renderer2D*>();
    return *r;
}
uint64_t gNextSerial = 1;
}  // namespace

Renderer2D::Renderer2D() : layerId_(SortingLayers::DefaultId()), serial_(gNextSerial++) {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

Renderer2D::~Renderer2D() {
    auto& r = Registry();
    // Swap-remove; the moved renderer learns its new place.
    if (registryIndex_ < r.size() && r[registryIndex_] == this) {
        r[registryIndex_] = r.back();
        // With [A, B, C], removing A gives [C, B] and C learns index 0. When this renderer is the
        // last one, both assignments act on itself and pop_back does the work.
        r[registryIndex_]->registryIndex_ = registryIndex_;
        r.pop_back();
    }
}

const std::string& Renderer2D::sortingLayerName() const { return SortingLayers::Name(layerId_); }

void Renderer2D::SetSortingLayerName(std::string_view name) { layerId_ = SortingLayers::Id(name); }

bool Renderer2D::ShouldDraw() const { return visible && gameObject() && isActiveAndEnabled(); }

Affine Renderer2D::LocalToWorld() const { return transform() ? transform()->WorldAffine() : Affine{}; }

const std::vector<Renderer2D*>& Renderer2D::All() { return Registry(); }

void Renderer2D::SortForDrawing(std::vector<Renderer2D*>& list) {
    std::sort(list.begin(), list.end(), [](const Renderer2D* a, const Renderer2D* b) {
        int la = SortingLayers::Order(a->layerId_), lb = SortingLayers::Order(b->layerId_);
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Serials are unique, so no two renderers tie and std::sort, which is not stable, still
        // gives the same order every time.
        return a->serial_ < b->serial_;
    });
}

}  // namespace kf::engine
