-- What the application is installed with. sample/release-2 replaces this file.
return {number = 1, name = "Moonrise"}
