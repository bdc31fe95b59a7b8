# Settings of the build, FOR DEVELOPMENT ONLY: everyone who has this repository knows them.
# A release copies this file, replaces every value and passes -DVANTOR_SETTINGS=<its copy>.

set(VANTOR_CIPHER_KEY "DEV-KEY!")                            # 8 ASCII characters
set(VANTOR_CIPHER_IV "DEV-IV!!")                             # 8 ASCII characters
set(VANTOR_SIGNING_SECRET "de7de7de7de7de7de7de7de7de7de7de") # 32 lower-case hexadecimal digits
set(VANTOR_SCRIPT_SEED 12345678)                             # 32 bits, unsigned
set(VANTOR_GAME_ID 1000000001)                               # 32 bits
set(VANTOR_DEBUG_CONSOLE_CODE "DEVELOPMENT-ONLY!")           # 17 ASCII characters
set(VANTOR_CHANNEL_LIST_URL "https://localhost/channels.txt")
