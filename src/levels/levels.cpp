/*
 * Builds the table from which the game gets its levels, each with the function that sets it up; no
 * level is set up here.
 */
#include "levels/levels.h"

#include "levels/level1/level1.h"
#include "levels/level10/level10.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "levels/level9/level9.h"

namespace pelloran {

LevelClasses builtInLevels() {
    LevelClasses levels;
    // One name serves as the key and as the entry's own name, so the two cannot differ. Adding a
    // name twice would replace the earlier entry.
    const auto add = [&](const std::string& name, auto setUp) { levels[name] = {name, setUp}; };
    add("level1", level1::setUp);
    add("level2", level2::setUp);
    add("level3", level3::setUp);
    add("level4", level4::setUp);
    add("level5", level5::setUp);
    add("level6", level6::setUp);
    add("level7", level7::setUp);
    add("level8", level8::setUp);
    add("level9", level9::setUp);
    add("level10", level10::setUp);
    return levels;
}

}  // namespace pelloran
