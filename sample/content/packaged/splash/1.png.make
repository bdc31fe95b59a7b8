{"make": "picture", "size": [1334, 750], "layers": [
  {"color": "#05070f", "topColor": "#161e3c"},
  {"box": [667, 375, 300, 300], "radius": 150, "blur": 420, "color": "#4060c050"},
  {"box": [615, 360, 44, 270], "radius": 22, "angle": 25, "color": "#c07828", "topColor": "#ffe0a0"},
  {"box": [719, 360, 44, 270], "radius": 22, "angle": -25, "color": "#e09838", "topColor": "#fff0c8"},
  {"box": [667, 470, 44, 44], "radius": 6, "angle": 45, "color": "#90c8ff"}
]}
