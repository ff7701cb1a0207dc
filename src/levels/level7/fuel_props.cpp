// The tank and the meter. Each of four pours is watched on the meter, which then leads back.

#include <array>

#include "levels/level7/level7.h"
#include "scene/prop.h"

namespace pelloran::level7 {
namespace {

struct Pour {
    int tankFrame;  // the can stands; on the next two it is lifted and tipped
    const char* standingCan;
    const char* liftedCan;
    Flag lifted;
    Flag tipped;
    int meterFrame;  // where the filling begins
    int meterRest;   // the frame after its last
    Flag filled;
};

constexpr std::array<Pour, 4> pours{{
    {3, "can1", "can2", ph10, ph11, 2, 7, ph12},
    {6, "can4", "can5", ph13, ph14, 8, 13, ph15},
    {9, "can7", "can8", ph16, ph17, 14, 19, ph18},
    {12, "cnn", "cnn1", ph19, ph20, 20, 24, ph21},
}};

Prop petrolTank() {
    Prop tank = flap("canx1", pxx).target(2, "hitobj4").restore(pxx, 2);
    Flag ready = use4;
    for (const Pour& pour : pours) {
        const int frame = pour.tankFrame;
        tank.press(frame, pour.standingCan, {set(pour.lifted), show(frame + 1)})
            .press(frame + 1, pour.liftedCan, {set(pour.tipped), show(frame + 2)})
            .on(frame + 2, {block(), after(300ms, {goTo("s11")})})
            .restore(ready, frame)
            .restore(pour.lifted, frame + 1);
        ready = pour.filled;
    }
    return tank.restore(ph21, 17);
}

Prop fuelMeter() {
    Prop meter;
    for (const Pour& pour : pours) {
        const int last = pour.meterRest - 1;
        const Action goOn = pour.filled == ph21 ? show(pour.meterRest) : goTo("s9");
        meter.run(pour.meterFrame, last)
            .on(last, {after(300ms, {set(pour.filled), unblock(), goOn})})
            .restore(pour.filled, pour.meterRest);
    }
    return meter.on(24, {release(fuelCard)}).pickUp(24, "object5");
}

}  // namespace

Actions fillMeter() {
    Actions start;
    for (const Pour& pour : pours)
        start.push_back(when(pour.tipped && !pour.filled, {show("meter", pour.meterFrame)}));
    return start;
}

Bindings fuelProps() {
    return {
        {"petroltang", petrolTank(), {"s1", "s9", "s15"}},
        {"meter", fuelMeter(), {"s11"}},
    };
}

}  // namespace pelloran::level7
