#pragma once
// Our JSON format for skeleton data, read by SkeletonData::FromJson and written by ToJson.
//
// {
//   "name": "fighter",
//   "defaultMix": 0.1,                              // crossfade in seconds when no pair is given
//   "mixes": [ {"from": "idle", "to": "run", "duration": 0.2} ],
//   "bones": [                                      // parents before children
//     {"name": "root"},
//     {"name": "hip", "parent": "root", "x": 0, "y": 1.1, "rotation": 0,
//      "scaleX": 1, "scaleY": 1, "length": 0.2}     // every number optional (0, or 1 for scales)
//   ],
//   "slots": [                                      // in draw order, back to front
//     {"name": "torso", "bone": "hip", "attachment": "torso",   // setup attachment, optional
//      "color": "#FFFFFFFF", "blend": "normal"}                 // or "additive"
//   ],
//   "skins": {                                      // "default" is shared by every other skin
//     "default": {
//       "torso": {                                  // slot name
//         "torso": {"type": "capsule", "a": [0, 0], "b": [0, 0.5], "r1": 0.2, "r2": 0.15,
//                   "fill": "#FF8800", "outline": "#202020", "outlineWidth": 0.02}
//       }
//     },
//     "red": { ... }
//   },
//   "animations": {
//     "run": {
//       "duration": 0.6,                            // optional: the last key or event otherwise
//       "bones": {
//         "hip": {
//           "rotate":    [ {"time": 0, "angle": 5, "ease": "inOutSine"} ],   // degrees over setup
//           "translate": [ {"time": 0, "x": 0, "y": 0.05} ],                 // added to setup
//           "scale":     [ {"time": 0, "x": 1, "y": 0.95, "ease": "outBack"} ] // times setup
//         }
//       },
//       "slots": {
//         "eye": { "color": [ {"time": 0, "color": "#FFFFFF80"} ],
//                  "attachment": [ {"time": 0.2, "name": "eye_closed"} ] }  // "" hides
//       },
//       "events": [ {"time": 0.3, "name": "Hit", "int": 1, "float": 0.5, "string": "x"} ]
//     }
//   }
// }
//
// Attachment types and their fields (positions are [x, y] in the bone's space, angles in degrees):
//   capsule   a, b, r1, r2            circle     center, radius
//   polygon   points [[x,y], ...] (convex, either winding)
//   ellipse   center, rx, ry, rotation
//   roundRect center, width, height, radius, rotation
//   region    texture, uv [u, v, w, h], center, width, height, rotation (fill tints it)
// Every shape takes fill, outline and outlineWidth. Colours are "#RRGGBB" or "#RRGGBBAA".
// Eases: linear (default), stepped, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic,
// inSine, outSine, inOutSine, inBack, outBack, inOutBack; a key's ease shapes the way to the next key.
//
// Anything malformed (bad syntax, wrong types, unknown bones or slots, negative sizes, a concave
// polygon) rejects the whole file with a message that names the place.
#include "engine/anim/skeleton_data.hpp"
