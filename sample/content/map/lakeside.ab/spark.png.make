{"make": "picture", "size": [32, 32], "layers": [{"box": [16, 16, 16, 16], "radius": 8, "blur": 16}]}
