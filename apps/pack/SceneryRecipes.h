#pragma once

// Placeholder scenery, so that a map need not be kept as binary files. All three throw Error.

#include "pack/Recipes.h"

namespace vantor::pack {

/// A faceted .glb mesh with vertex colours, from parts that are each turned about their y axis as on a lathe:
///
///     {"make": "model", "parts": [{"profile": [[radius, y], ...], "sides": 8, "color": [1, 1, 1, 1]}]}
///
/// The profile runs from the bottom up, as do the texture's v and the shading to "topColor". A part may have
/// "position", "rotation" and "scale", and "roughness", which moves each corner by up to that share of its radius.
/// "copies" of it stand round its position at a distance in the range "spread", each with a size in the range "sizes"
/// and leaning outwards by up to "lean" degrees.
Bytes TurnModel(const Json& recipe, const InputReader& inputs);

/// A square .glb mesh of ground with vertex colours, centred on the origin, whose cells are finest in the middle:
///
///     {"make": "terrain", "size": 200, "cells": 64, "height": 0.5,
///      "hills": [{"at": [x, z], "radius": 10, "height": -2}],
///      "bands": [{"height": 0, "color": [...]}, ...], "trails": [{"line": [[x, z], ...], "width": 2, "color": [...]}]}
///
/// The bands, from the lowest up, colour it by height, and the trails are painted over them.
Bytes ShapeTerrain(const Json& recipe, const InputReader& inputs);

/// A grass asset with blades on the mesh, which stands at "position", up to "radius" from there. The alpha of its
/// vertex colours thins them out:
///
///     {"make": "grass", "mesh": "ground.glb", "position": [0, 0, 0], "radius": 20, "perSquareUnit": 3, "sizes": [1,
///     2]}
Bytes SowGrass(const Json& recipe, const InputReader& inputs);

} // namespace vantor::pack
