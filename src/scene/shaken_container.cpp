/*
 * Turns one container's description into the prop's presses and the close-up's icon rules, which
 * count frames alike.
 */
#include "scene/shaken_container.h"

#include "scene/prop.h"

namespace pelloran {

Binding ShakenContainer::binding() const {
    Prop prop;
    for (int frame = 1; const Tap& tap : opening) {
        prop.press(frame, tap.control, {setFlag(tap.opened.id), show(frame + 1)});
        ++frame;
    }
    if (runsOn) {
        prop.press(shakenFrom(), emptier, {show(shakenFrom() + 1)})
            .run(shakenFrom() + 1, lastFrame);
    } else {
        prop.press(shakenFrom(), emptier, {show(lastFrame)});
    }
    return {path(), prop.on(lastFrame, {setFlag(emptied.id)}).pickUp(lastFrame, object)};
}

CloseUp ShakenContainer::closeUp() const {
    std::vector<FrameRule> icon;
    // With two taps the icon rules give frames 2 and 3, and shakenFrom() is 3 as well.
    for (int frame = 2; const Tap& tap : opening) icon.push_back({tap.opened, frame++});
    // Last, because the last rule that holds wins over the opening flags.
    icon.push_back({emptied, lastFrame});
    return {item, panel, std::move(icon), spent};
}

}  // namespace pelloran
