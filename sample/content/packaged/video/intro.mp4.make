{"make": "film", "width": 128, "height": 72, "seconds": 3}
