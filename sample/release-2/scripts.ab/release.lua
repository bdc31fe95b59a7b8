-- Players only ever get this file by download.
return {number = 2, name = "Daybreak"}
