// What lies in the close-up panels.

#include "levels/level7/level7.h"
#include "scene/prop.h"

namespace pelloran::level7 {

Bindings itemProps() {
    // Under the leaflet is a bolted cover, and under that the gap for the cog.
    const Prop strongboxProp =
        Prop{}.pickUp(1, "object8").target(2, "hitobj6").target(3, "hitobj7").pickUp(4, "object12");
    return {
        {"panel1_mc.card", flap("clue1", ph7)},
        {"panel2_mc.drimmer", strongboxProp},
        {"panel3_mc.leaflet", flap("clues", ph22)},
        {"panel4_mc.notes", flap("fours", ph24)},
    };
}

}  // namespace pelloran::level7
