#pragma once

#include <map>
#include <optional>

#include "device/adverts.h"
#include "drawing/library.h"
#include "stage/clip.h"

namespace pelloran {

/// The game's own adverts: drawings on a layer over the shell. No network is involved.
class HouseAdverts final : public Adverts {
public:
    /// Without a `loadingTime` no full-screen advert ever becomes ready.
    HouseAdverts(Clip& layer, Drawing drawing, std::optional<Duration> loadingTime)
        : layer_(layer), drawing_(std::move(drawing)), loadingTime_(loadingTime) {}

    void showBanner(const std::string& unit) override;
    bool isReady(Kind kind) const override;
    void show(Kind kind) override;
    void load(Kind kind, const std::string& unit) override;

private:
    Clip& layer_;
    Drawing drawing_;
    std::optional<Duration> loadingTime_;
    std::map<Kind, Duration> readyAt_;
};

}  // namespace pelloran
