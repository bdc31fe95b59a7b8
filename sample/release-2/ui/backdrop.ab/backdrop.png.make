{"make": "picture", "size": [1334, 750], "grain": 0.003, "layers": [
  {"color": "#ffb070", "topColor": "#2b2a5e"},
  {"box": [770, 410, 480, 480], "radius": 240, "blur": 600, "color": "#fff0c890"},
  {"box": [770, 430, 120, 120], "radius": 60, "blur": 2, "color": "#fff0c8"},
  {"hills": [330, 110, 7000], "color": "#e08a78", "topColor": "#7a5486"},
  {"hills": [240, 90, 7001], "color": "#8a5478", "topColor": "#473563"},
  {"hills": [124, 68, 7002], "color": "#141228", "topColor": "#221c3e"}
]}
