#pragma once

#include <string>
#include <vector>

#include "scene/scene.h"

namespace pelloran {

/// Each name that the scene's tables, bindings, routes or rooms use and its drawing lacks, with
/// where it stands: "binding `lamp` in view s3 names no clip of the drawing". This reaches the
/// names that their actions and conditions use too: "binding `car1`, result: no clip `namej` below
/// it or the scene".
std::vector<std::string> undrawnNames(const Scene& scene);

/// Each clip of the scene's drawing that has frames of its own, or is a pick-up object, and that
/// no binding, route or room reaches, nor the strip, itself or through a clip above it. The scene
/// may work some such clips itself: they are given by their paths.
std::vector<std::string> unboundClips(const Scene& scene,
                                      const std::vector<std::string>& workedByScene = {});

}  // namespace pelloran
