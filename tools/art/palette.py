"""The one palette of the game's pictures: flat shapes, a darker tone of a fill for its shadow
side, no black outlines; facial lines in INK. Every generator imports its colours from here."""

INK = '#3b2a26'          # eyes, brows, mouths, fine lines
WHITE = '#fffaf3'
CREAM = '#f4e6cf'
CORAL = '#e8735a'
CORAL_DARK = '#c95a45'
TEAL = '#3aa6a0'
TEAL_DARK = '#2a7f7a'
MUSTARD = '#e8b64c'
NAVY = '#2c3e60'
NAVY_DARK = '#1f2c47'
LILAC = '#b9a6d9'
ROSE = '#f2b6b0'
SAGE = '#9cc3a0'
WOOD = '#b07a4f'
WOOD_DARK = '#8a5a3a'
SEA = '#3f8fb0'
SEA_DARK = '#2d6f8e'
SKY_DAY = '#9fd3e6'
SKY_SUNSET_TOP = '#f3a47c'
SKY_SUNSET_LOW = '#f7d58f'
SKY_NIGHT = '#1d2b4f'
SKY_DUSK = '#6a5a8e'

# Skin tones: (fill, shadow)
SKIN = {
    'Kate': ('#f6d3bd', '#e7b79c'),
    'Mike': ('#8d5a3b', '#744830'),
    'Mark': ('#e9b995', '#d59f7a'),
    'Emma': ('#f1cfae', '#e0b590'),
    'Father': ('#f2cdb4', '#e0b193'),
    'Mother': ('#f4d0b8', '#e2b499'),
    'Andrew': ('#f6d3bd', '#e7b79c'),
    'Sam': ('#d29f76', '#bb865e'),
    'Sophie': ('#6b4028', '#573220'),
    'Barrtender': ('#e6b99a', '#d09f7e'),
    'Caleb': ('#f7dfcf', '#e8c6b1'),
}
