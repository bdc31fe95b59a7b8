{"make": "picture", "size": [2, 2]}
