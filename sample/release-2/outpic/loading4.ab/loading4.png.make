{"make": "picture", "size": [667, 375], "grain": 0.003, "layers": [
  {"color": "#ffe0a0", "topColor": "#c05848"},
  {"box": [437, 205, 240, 240], "radius": 120, "blur": 300, "color": "#fff8e090"},
  {"box": [437, 215, 60, 60], "radius": 30, "blur": 2, "color": "#fff8e0"},
  {"hills": [165, 55, 4500], "color": "#f0b080", "topColor": "#b86858"},
  {"hills": [120, 45, 4501], "color": "#b06850", "topColor": "#783c40"},
  {"hills": [62, 34, 4502], "color": "#241014", "topColor": "#401c24"}
]}
