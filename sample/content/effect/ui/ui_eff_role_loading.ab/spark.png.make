{"make": "picture", "size": [16, 16], "layers": [{"box": [8, 8, 8, 8], "radius": 4, "blur": 8}]}
