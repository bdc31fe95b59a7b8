{"make": "model", "parts": [
  {"profile": [[0.04, 0], [0, 0.36]], "sides": 2,
   "copies": 6, "spread": [0.03, 0.22], "sizes": [0.6, 1.2], "lean": 30}
]}
