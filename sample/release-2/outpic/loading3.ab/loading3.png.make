{"make": "picture", "size": [667, 375], "grain": 0.005, "layers": [
  {"color": "#4c6ca8", "topColor": "#080c24"},
  {"box": [167, 205, 240, 240], "radius": 120, "blur": 300, "color": "#e8f0ff90"},
  {"box": [167, 215, 60, 60], "radius": 30, "blur": 2, "color": "#e8f0ff"},
  {"hills": [165, 55, 3500], "color": "#40588c", "topColor": "#28386c"},
  {"hills": [120, 45, 3501], "color": "#283868", "topColor": "#182048"},
  {"hills": [62, 34, 3502], "color": "#060814", "topColor": "#0c1028"}
]}
