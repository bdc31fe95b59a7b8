{"make": "copy", "from": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"]}
