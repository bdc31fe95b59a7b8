{"make": "picture", "size": [667, 375], "grain": 0.003, "layers": [
  {"color": "#ffb070", "topColor": "#2b2a5e"},
  {"box": [217, 205, 240, 240], "radius": 120, "blur": 300, "color": "#fff0c890"},
  {"box": [217, 215, 60, 60], "radius": 30, "blur": 2, "color": "#fff0c8"},
  {"hills": [165, 55, 1500], "color": "#e08a78", "topColor": "#7a5486"},
  {"hills": [120, 45, 1501], "color": "#8a5478", "topColor": "#473563"},
  {"hills": [62, 34, 1502], "color": "#141228", "topColor": "#221c3e"}
]}
