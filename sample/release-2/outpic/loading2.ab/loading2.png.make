{"make": "picture", "size": [667, 375], "grain": 0.008, "layers": [
  {"color": "#d8f0e8", "topColor": "#3a7cb8"},
  {"box": [477, 205, 240, 240], "radius": 120, "blur": 300, "color": "#ffffff90"},
  {"box": [477, 215, 60, 60], "radius": 30, "blur": 2, "color": "#ffffff"},
  {"hills": [165, 55, 2500], "color": "#c4e0e0", "topColor": "#6c9cb8"},
  {"hills": [120, 45, 2501], "color": "#78b0a8", "topColor": "#3c7080"},
  {"hills": [62, 34, 2502], "color": "#10282c", "topColor": "#1c4448"}
]}
