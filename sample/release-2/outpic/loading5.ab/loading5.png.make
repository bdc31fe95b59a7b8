{"make": "picture", "size": [667, 375], "grain": 0.004, "layers": [
  {"color": "#f8c8d8", "topColor": "#4c3c8c"},
  {"box": [267, 205, 240, 240], "radius": 120, "blur": 300, "color": "#fff4f090"},
  {"box": [267, 215, 60, 60], "radius": 30, "blur": 2, "color": "#fff4f0"},
  {"hills": [165, 55, 5500], "color": "#d8a8d0", "topColor": "#8c6cac"},
  {"hills": [120, 45, 5501], "color": "#8870a8", "topColor": "#504080"},
  {"hills": [62, 34, 5502], "color": "#141028", "topColor": "#282048"}
]}
