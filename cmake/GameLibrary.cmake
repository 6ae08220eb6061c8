# Gameplay, progression, monetization and cross-promotion call each other, so they form one
# library in four folders; each folder reaches another only where the architecture allows it.
airtime_library(airtime_game
    DIRS gameplay progression monetization crosspromo
    PUBLIC_LINKS airtime_content)
