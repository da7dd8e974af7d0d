# Baking of art and sound sources into build/<preset>/assets.
