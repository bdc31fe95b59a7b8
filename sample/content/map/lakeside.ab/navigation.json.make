{"make": "navigation", "agentRadius": 0.4, "agentHeight": 13, "cellHeight": 0.1, "meshes": [
  {"mesh": "builtin:Cylinder", "position": [98, -1, 102], "scale": [48, 1, 48]},
  {"mesh": "builtin:Cylinder", "position": [109, 0, 122], "scale": [35, 12, 35]},
  {"mesh": "builtin:Cylinder", "position": [87, 0, 123], "scale": [4, 12, 4]},
  {"mesh": "builtin:Cylinder", "position": [78, 0, 110], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [86, 0, 103], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [89, 0, 109.5], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [115, 0, 102], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [120, 0, 99], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [110, 0, 86], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [90, 0, 88], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [79, 0, 90], "scale": [1, 12, 1]},
  {"mesh": "builtin:Cylinder", "position": [104.5, 0, 105], "scale": [2, 12, 2]},
  {"mesh": "builtin:Cylinder", "position": [94, 0, 96], "scale": [1.6, 12, 1.6]}
]}
