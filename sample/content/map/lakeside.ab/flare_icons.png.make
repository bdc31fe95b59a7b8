{"make": "picture", "size": [256, 128], "layers": [
  {"box": [64, 64, 56, 56], "radius": 28, "blur": 70, "color": "#ffffff90"},
  {"box": [64, 64, 80, 2], "radius": 1, "blur": 5, "angle": 10, "color": "#ffffff30"},
  {"box": [64, 64, 60, 2], "radius": 1, "blur": 5, "angle": 70, "color": "#ffffff30"},
  {"box": [64, 64, 70, 2], "radius": 1, "blur": 5, "angle": 130, "color": "#ffffff30"},
  {"box": [64, 64, 18, 18], "radius": 9, "blur": 22},
  {"box": [192, 64, 110, 110], "radius": 55, "blur": 12}
]}
