{"make": "picture", "size": [128, 64], "layers": [
  {"box": [16, 16, 30, 30], "radius": 12},
  {"box": [42, 8, 14, 14], "radius": 7},
  {"box": [96, 32, 30, 30], "radius": 15, "blur": 30}
]}
