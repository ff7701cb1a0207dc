#pragma once

#include <string>

namespace pelloran {

/// An advertising extension. Loading happens in the background and is never waited for.
class Adverts {
public:
    enum class Kind { interstitial, video };

    virtual ~Adverts() = default;
    /// 320 x 50, at the bottom centre.
    virtual void showBanner(const std::string& unit) = 0;
    virtual bool isReady(Kind kind) const = 0;
    virtual void show(Kind kind) = 0;
    virtual void load(Kind kind, const std::string& unit) = 0;
};

}  // namespace pelloran
