{"make": "picture", "size": [128, 32], "layers": [
  {"box": [16, 16, 30, 30], "radius": 15, "color": "#ffcc33"}, {"box": [10, 20, 4, 8], "radius": 2, "color": "#402000"},
  {"box": [22, 20, 4, 8], "radius": 2, "color": "#402000"}, {"box": [16, 10, 14, 4], "radius": 2.0, "color": "#a03010"},
  {"box": [48, 16, 30, 30], "radius": 15, "color": "#ffcc33"}, {"box": [42, 20, 4, 4], "radius": 2, "color": "#402000"},
  {"box": [54, 20, 4, 4], "radius": 2, "color": "#402000"}, {"box": [48, 10, 14, 8], "radius": 4, "color": "#a03010"},
  {"box": [80, 16, 22, 22], "radius": 3, "color": "#30c8ff", "angle": 45},
  {"box": [80, 16, 11, 11], "radius": 1, "color": "#e0faff", "angle": 45},
  {"box": [112, 16, 18, 18], "radius": 3, "color": "#30c8ff", "angle": 45},
  {"box": [112, 16, 9, 9], "radius": 1, "color": "#e0faff", "angle": 45}
]}
