{"make": "model", "parts": [
  {"profile": [[0.012, 0], [0.008, 0.4], [0.075, 0.45], [0, 0.47]], "sides": 4,
   "copies": 2, "spread": [0.1, 0.3], "sizes": [0.8, 1.1], "lean": 25}
]}
