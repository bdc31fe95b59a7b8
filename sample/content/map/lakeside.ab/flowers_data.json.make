{"make": "grass", "mesh": "ground_mesh.glb", "position": [100, 0, 100], "radius": 28, "perSquareUnit": 0.2,
 "sizes": [0.8, 1.3]}
