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

# The cast. Hair: (fill, shadow, light); eyes: the iris colour.
HAIR = {
    'Kate': ('#c4552c', '#94391f', '#e58650'),
    'Mike': ('#2b211e', '#1b1413', '#4d3c35'),
    'Mark': ('#d8b065', '#b08645', '#f1d89a'),
    'Emma': ('#25202a', '#15111a', '#565170'),
    'Father': ('#b3afab', '#8d8884', '#d8d4cf'),
    'Mother': ('#b86c48', '#8c5036', '#d9c0ae'),
    'Andrew': ('#cc6331', '#9d4522', '#ec955d'),
    'Sam': ('#3b2b22', '#271b15', '#654b3d'),
    'Sophie': ('#2b1e1b', '#1a1110', '#5c443b'),
    'Barrtender': ('#efebe5', '#cec6bd', '#ffffff'),
    'Caleb': ('#2c2624', '#1b1615', '#544945'),
}
EYES = {
    'Kate': '#4c9a58', 'Mike': '#7a4a2a', 'Mark': '#4a8fc4', 'Emma': '#4a2e1e',
    'Father': '#6d8ea6', 'Mother': '#6b9a62', 'Andrew': '#5aa468', 'Sam': '#6a4224',
    'Sophie': '#6a3d1c', 'Barrtender': '#6a8ca2', 'Caleb': '#8aa4b4',
}
DENIM = '#5a82b2'
LIPSTICK = '#c8323c'
