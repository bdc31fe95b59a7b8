{"make": "picture", "size": [667, 375], "layers": [
  {"color": "#4c6ca8", "topColor": "#080c24"},
  {"box": [500, 205, 240, 240], "radius": 120, "blur": 300, "color": "#e8f0ff90"},
  {"box": [500, 215, 60, 60], "radius": 30, "blur": 2, "color": "#e8f0ff"},
  {"hills": [165, 55, 7000], "color": "#40588c", "topColor": "#28386c"},
  {"hills": [120, 45, 7001], "color": "#283868", "topColor": "#182048"},
  {"hills": [62, 34, 7002], "color": "#060814", "topColor": "#0c1028"}
]}
