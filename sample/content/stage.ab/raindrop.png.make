{"make": "picture", "size": [64, 64], "layers": [{"box": [32, 32, 1.5, 56], "blur": 2, "topColor": "#ffffff20"}]}
