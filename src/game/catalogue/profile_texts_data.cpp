// The birds' album texts, one a line, in bird id order.
#include "game/catalogue/profile_texts.h"

namespace game {

namespace {

// Position alone ties a text to its bird: the number after each row is the bird id, and the index
// is one less, so kDescriptions[70] is Lord Puff, bird 71. Each text opens with its bird's name,
// which makes a shifted row easy to spot. Mind the comma after each literal: without it the
// compiler joins two neighbours into one, moves every later bird down a place and leaves the last
// pointer null, which fill() would then turn into a std::string, undefined behaviour. A row too
// few ends the same way; a row too many does not compile.
const std::array<const char*, 136> kDescriptions = {
    "Pip is the first bird to visit most new gardens and the last to leave. Always cheerful, Pip loves meeting new friends and showing them around.",  // 1
    "Biscuit can smell a fresh batch of cookies from three gardens away. Biscuit shares every crumb, though, which makes for a very popular bird.",  // 2
    "Juniper spends mornings counting dewdrops on the grass and afternoons napping under ferns. Juniper knows the name of every plant in the garden.",  // 3
    "Dash does everything fast, from flying to talking to eating lunch. Dash once raced a cloud across the sky and claims to have won by a beak.",  // 4
    "Melody hums from sunrise to sunset and composes little songs about whatever is nearby. A song about your birdbath is already in the works.",  // 5
    "Rosie believes every garden deserves a little more pink. Rosie collects petals, ribbons and compliments, and gives away all three freely.",  // 6
    "Riff plays air guitar on any branch that will hold still. Riff dreams of recording a hit song in a real studio with a big crowd cheering.",  // 7
    "Crumpet is round, fluffy and very fond of warm buttered breakfast. Crumpet takes the morning meal seriously and the afternoon snack even more so.",  // 8
    "Fern is quiet and gentle and always lands softly. Fern likes shady corners, cool soil and the smell of the garden after a summer rain.",  // 9
    "Sprocket is always tinkering with twigs, wires and bottle caps. Sprocket has built a tiny windmill and is now working on a flying machine.",  // 10
    "Sunny wakes up before anyone else just to watch the sunrise. Sunny’s bright mood spreads through the garden like warm morning light.",  // 11
    "Duchess has impeccable manners and a feather for every occasion. Duchess insists on tea at four o’clock sharp, even in the middle of a garden.",  // 12
    "Nana goes a little bananas for anything yellow and sweet. Nana can peel a banana with one foot and has never once slipped on the skin.",  // 13
    "Blaze wears sunglasses even on cloudy days and never looks surprised. Blaze is the coolest bird in town and will happily tell you so.",  // 14
    "Hush rarely says a word and seems perfectly happy that way. Hush prefers to sit very still and watch the clouds drift slowly overhead.",  // 15
    "Tinsel loves every holiday and has a decoration ready for each one. Tinsel wraps presents all year round just in case a party breaks out.",  // 16
    "Clover is always searching for four-leafed clovers and has found eleven so far. Clover says luck is simply paying attention to small things.",  // 17
    "Waffles has strong opinions about syrup and even stronger opinions about butter. Waffles keeps a little notebook ranking every breakfast.",  // 18
    "Poppy blushes easily and giggles even more easily. Poppy writes little poems about sunsets and leaves them folded under flowers for friends.",  // 19
    "Ziggy never flies in a straight line and never takes the same road twice. Ziggy’s zigzag style has become famous all over the neighbourhood.",  // 20
    "Admiral keeps a perfect posture and likes things just so. Admiral salutes every sunrise and inspects the garden toys each morning for order.",  // 21
    "Maple turns a little redder every autumn and loves crunchy leaves underfoot. Maple gathers seeds in the summer to share them in the winter.",  // 22
    "Noodle is long, wiggly and never in a hurry. Noodle likes soup, spaghetti and any food that can be slurped loudly without anyone minding.",  // 23
    "Harmony always knows the right note to sing with a friend. Harmony leads the morning choir and never lets a single voice feel left out.",  // 24
    "Lulu is a bubbly chatterbox who loves to gossip about the other birds. Lulu means no harm and always ends every story with something kind.",  // 25
    "Gizmo reads instruction manuals for fun and never throws one away. Gizmo can fix a squeaky swing in under a minute with nothing but a twig.",  // 26
    "Cupcake has a sweet tooth, which is impressive for a bird with no teeth. Cupcake can tell frosting flavours apart with a single careful peck.",  // 27
    "Russet loves crunchy red apples more than anything in the world. Russet dreams of visiting the big city, where apples are sold on every corner.",  // 28
    "Sterling polishes every feather until it shines like silver. Sterling collects shiny buttons and arranges them neatly by size and colour.",  // 29
    "Breeze floats in on the wind and never seems to flap at all. Breeze knows every air current over the hills and rides them like a slide.",  // 30
    "Ruby wears her heart on her wing and is not afraid to show it. Ruby loves candlelit dinners, even though candles are hard to hold for a bird.",  // 31
    "Chip is small, scrappy and full of big plans for the future. Chip wants to be helpful and is always the first to offer a wing to a friend.",  // 32
    "Sonnet speaks in rhymes when nervous and in longer rhymes when happy. Sonnet keeps a tiny book of love poems tucked under one wing.",  // 33
    "Tempo taps out a beat on everything, from branches to flowerpots. Tempo can keep perfect time and claims to have a metronome for a heart.",  // 34
    "Pudding is soft, round and wobbles a little when excited. Pudding loves dessert so much that Pudding sometimes eats it before dinner.",  // 35
    "Moss is slow to speak and slow to move, but very wise. Moss has lived in the same shady hollow for years and knows all its secrets.",  // 36
    "Frost keeps cool no matter how hot the day gets. Frost loves snow, icicles and chilly drinks, and always brings a little winter along.",  // 37
    "Blossom waits all year for spring and celebrates it with little dances. Blossom smells faintly of cherry flowers wherever Blossom goes.",  // 38
    "Pixel sees the world in tiny squares and thinks it looks better that way. Pixel loves old games and can beat anyone at spot the difference.",  // 39
    "Marzipan is fond of almond sweets and tiny sugar sculptures. Marzipan once made a perfect sugar model of the garden and then ate the fence.",  // 40
    "Goldie loves anything that glitters and has a nest lined with golden thread. Goldie is very generous, though, and lends sparkly things freely.",  // 41
    "Bongo drums on hollow logs and makes the whole garden dance. Bongo’s favourite rhythm is the sound of seeds falling into a full feeder.",  // 42
    "Jelly wobbles, giggles and bounces from one spot to the next. Jelly loves fruit, jam and anything that jiggles when it is set on a plate.",  // 43
    "Ember has feathers the colour of a warm campfire and a temper to match. Ember is fiercely loyal and warms up quickly to true friends.",  // 44
    "Willow is graceful and calm and sways gently when thinking. Willow loves ponds and spends hours watching ripples spread on the water.",  // 45
    "Buddy is everyone’s pal and remembers every bird’s birthday. Buddy greets each visitor with a cheerful chirp and a friendly little bow.",  // 46
    "Velvet has the softest feathers in the whole town and knows it. Velvet loves moonlight, slow songs and quiet evenings with a dear friend.",  // 47
    "Jingle has a tiny bell tied to one foot and rings it whenever happy. Jingle loves snow days, warm scarves and singing songs in a cosy crowd.",  // 48
    "Truffle has a nose for rare and fancy food hidden in the garden soil. Truffle digs with great care and always shares the best finds.",  // 49
    "Echo likes to repeat the last word of every sentence, sentence. Echo sings in caves and tunnels just to hear the song come back again.",  // 50
    "Sage is thoughtful, wise and a little bit mysterious. Sage gives good advice to anyone who asks and leaves herbs on friendly doorsteps.",  // 51
    "Scout explores every corner of the garden and reports back on everything. Scout keeps a map of the best perches in the neighbourhood.",  // 52
    "Cheddar is a big fan of cheese in every shape, colour and smell. Cheddar once spent a whole afternoon admiring a wheel of cheese at market.",  // 53
    "Rocket is always ready for lift-off and loves anything to do with space. Rocket counts down from ten before every single flight.",  // 54
    "Opal shimmers in different colours depending on the light. Opal is elegant and a little dreamy and loves gemstones, mirrors and rainbows.",  // 55
    "Doodle draws in the dirt with one toe, mostly pictures of friends. Doodle fills every patch of sand in the garden with little sketches.",  // 56
    "Valentine believes that every day is a good day for romance. Valentine sends little heart-shaped leaves to friends all year round.",  // 57
    "Pepper is small but spicy and always full of surprises. Pepper loves hot sauce and sneezes happily every time it is a little too hot.",  // 58
    "Cinder is dark grey, quiet and surprisingly cosy to be around. Cinder loves warm stones in the afternoon sun and smoky evening fires.",  // 59
    "Hazel is an early riser who gathers nuts and seeds before anyone else. Hazel is practical, clever and always prepared for rainy days.",  // 60
    "Tally counts everything, from seeds to stars to steps across the fence. Tally has a number for everything and a favourite number for friends.",  // 61
    "Pickle is a bit sour at first but wonderful once you get to know. Pickle loves crunchy, salty snacks and a good puddle to splash in.",  // 62
    "Lyric writes words for songs but leaves the tunes to other birds. Lyric keeps a notebook full of rhymes and sings them softly at dusk.",  // 63
    "Boomer has the loudest voice in the garden and speaks in capital letters. Boomer means well and is the first to cheer for any friend.",  // 64
    "Marigold glows orange and gold in the sunshine and loves bright flowers. Marigold plants seeds wherever Marigold goes, just for luck.",  // 65
    "Sprinkles sees a party waiting to happen around every corner. Sprinkles brings confetti everywhere and nobody ever knows where it hides.",  // 66
    "Tango moves with flair and never misses a chance to dance. Tango is dramatic, passionate and very good at twirling on a narrow branch.",  // 67
    "Dumpling is soft and round and wonderfully warm to cuddle. Dumpling loves steamed snacks and warm soup, especially on rainy afternoons.",  // 68
    "Jazz improvises everything, from songs to dinner to travel plans. Jazz plays the smoothest whistle in the neighbourhood after sunset.",  // 69
    "Penny is thrifty, tidy and always finds the best bargains at market. Penny saves every shiny coin and spends them on gifts for friends.",  // 70
    "Lord Puff is the fluffiest noble in the land and very proud of it. Lord Puff has a pompous air but is a soft and kind bird underneath.",  // 71
    "Cosmo spends every night stargazing and naming the constellations. Cosmo dreams of flying to the moon and hopes to find friends there.",  // 72
    "Raisin is small, wrinkly and surprisingly sweet. Raisin loves dried fruit, oatmeal and a quiet spot to read the morning paper in peace.",  // 73
    "Storm is moody, mysterious and loves a good thunderstorm. Storm looks fierce, but secretly loves gentle rain and calm mornings.",  // 74
    "Bramble grew up in a thorny hedge and is tough as old boots. Bramble knows every berry bush in the county and which ones taste best.",  // 75
    "Honey is sweet, kind and speaks softly to everyone. Honey hums quietly while gathering flowers and leaves little gifts for friends.",  // 76
    "Kazoo can turn any blade of grass into a noisy instrument. Kazoo plays silly songs that make everyone laugh, even grumpy old crows.",  // 77
    "Mochi is soft, squishy and loves sticky rice cakes above all. Mochi is gentle and patient and never gets upset, even when it is hungry.",  // 78
    "Sparky is full of energy and tends to crackle when excited. Sparky loves thunderstorms, fireworks and anything that goes zap or fizz.",  // 79
    "Fable is a storyteller with a tale for every occasion. Fable tells stories in parts and always stops at the most exciting bit.",  // 80
    "Chestnut is warm brown, steady and very reliable. Chestnut loves roasting nuts on cold nights and telling old tales by the fire.",  // 81
    "Lolly is sweet, bright and loves colourful candy. Lolly is always the first to invite new birds to join a game of tag in the garden.",  // 82
    "Baron is the proud owner of the most impressive moustache feathers in town. Baron hosts elegant parties, though few guests understand the rules.",  // 83
    "Widget builds gadgets out of twigs, pebbles and lost buttons. Widget once built a tiny bridge across the birdbath for the little ones.",  // 84
    "Nutmeg smells of warm spices and baking bread. Nutmeg loves cosy kitchens and dreams of running a tiny bakery in a hollow tree one day.",  // 85
    "Flicker darts in and out of shadows and is very hard to spot. Flicker loves hide and seek and has never once been found by anybody.",  // 86
    "Carol sings holiday songs all year round and knows every verse. Carol goes door to door in winter, spreading cheer with a cheerful tune.",  // 87
    "Dewdrop is tiny, sparkly and wakes up wet from the morning grass. Dewdrop sees rainbows in every water drop and giggles at each one.",  // 88
    "Amour is a hopeless romantic who falls for every sunset. Amour writes letters to the moon and waits by the window for a reply.",  // 89
    "Chirpy chirps constantly, even while eating and sleeping. Chirpy is cheerful, friendly and never, ever runs out of things to say.",  // 90
    "Brioche is buttery, golden and very proud of a fancy pastry taste. Brioche insists that breakfast is only breakfast with a fresh croissant.",  // 91
    "Vinyl collects old records and listens to them on a wobbly turntable. Vinyl says new music is fine but nothing beats that old crackle.",  // 92
    "Aria sings the highest notes anyone has ever heard in this garden. Aria dreams of performing on a grand stage in front of every bird.",  // 93
    "Ivy climbs, twirls and clings to anything green. Ivy loves old stone walls and knows the quickest way to the top of any garden fence.",  // 94
    "Cuddles is the fluffiest hugger in the garden. Cuddles wraps wings around anyone who looks sad and does not let go until they smile.",  // 95
    "Pretzel has a twisty sense of humour and a very salty wit. Pretzel can tie itself in a knot and untie itself again in two seconds flat.",  // 96
    "Shadow is dark, sleek and most active at dusk. Shadow rarely talks but leaves small gifts for friends when nobody is looking.",  // 97
    "Tiara wears a tiny crown made of dandelion fluff and acts like royalty. Tiara is kind to everyone and shares her crown with little chicks.",  // 98
    "Binary only answers questions with yes or no, but means both kindly. Binary loves puzzles, patterns and counting in ones and zeros.",  // 99
    "Sugarplum dreams of sweets and dances whenever snow falls. Sugarplum loves winter festivals and hangs candy on every bare branch.",  // 100
    "Rosemary is elegant, fragrant and has a flair for fine cooking. Rosemary keeps a small herb garden and shares sprigs with every guest.",  // 101
    "Whistler only comes around when someone blows a whistle nearby. Whistler is cheerful, fast and loves nothing more than a surprise call.",  // 102
    "Honkers honks instead of singing and is very proud of it. Honkers is loud, clumsy and has the biggest heart of any bird in the garden.",  // 103
    "Caramel is golden and gooey and sticks close to good friends. Caramel loves sweet sauces, candy apples and warm drinks on cool evenings.",  // 104
    "Ballad sings long songs about heroes, adventures and lost loves. Ballad’s songs often last an hour, and the garden happily listens.",  // 105
    "Heartly has a heart-shaped patch on the chest and a romantic soul. Heartly is always looking for a friend to share a sunset with.",  // 106
    "Frosty loves the first snow and is always the last to leave in spring. Frosty has a cool attitude and a very warm place for friends.",  // 107
    "Acorn is small but determined to grow into something great. Acorn gathers nuts in the autumn and buries them all over the garden.",  // 108
    "Kiwi is fuzzy, green and full of tangy surprises. Kiwi is very laid-back and loves lounging in the sun with a slice of cool fruit.",  // 109
    "Serenade sings sweet songs under windows at night. Serenade is shy in the daytime but brave and tender when the moon comes out.",  // 110
    "Monocle wears a round glass over one eye and reads everything twice. Monocle is dignified, precise and very fond of a good crossword.",  // 111
    "Zephyr arrives on a gentle west wind and leaves just as quietly. Zephyr is calm and cool and brings fresh air wherever Zephyr goes.",  // 112
    "Primrose hatched in the nest and grew up surrounded by love. Primrose is gentle and bright and loves the first flowers of spring.",  // 113
    "Nibbles nibbles on everything, from seeds to leaves to the odd shoelace. Nibbles was raised in the nest and still loves snack time most.",  // 114
    "Tufty has a little tuft of feathers that never stays flat. Tufty was raised in the nest and is friendly with every bird in the garden.",  // 115
    "Beanie was raised in the nest and is now the coolest bird around. Beanie wears a little knitted cap that nobody is allowed to touch.",  // 116
    "Dotty has pretty spots on every wing and a heart full of love. Dotty was raised in the nest and still calls it the happiest place.",  // 117
    "Fluffles is the fluffiest bird ever raised in the nest. Fluffles loves warm blankets, gentle hugs and sleeping in late on rainy mornings.",  // 118
    "Wisteria was raised in the nest and has grown into a graceful bird. Wisteria loves purple flowers and sitting quietly under the vines.",  // 119
    "Podge is plump, cheerful and grew up in the nest with lots of snacks. Podge is friendly with everyone and always shares a spare seed.",  // 120
    "Ordo likes everything in its proper order, first to last. Ordo numbers every day of the week and never forgets which one comes next.",  // 121
    "Confetti throws a celebration at the slightest excuse. Confetti keeps colourful paper scraps in every pocket and tosses them with joy.",  // 122
    "Saffron is golden, spicy and very particular about food. Saffron believes a pinch of the right spice can turn any dish into a feast.",  // 123
    "Rhythm can keep a beat on anything with feet, wings or a beak. Rhythm leads the garden band and makes sure everyone plays in time.",  // 124
    "Cherub has rosy cheeks and a sweet, innocent smile. Cherub loves clouds, soft music and leaving little heart-shaped notes for friends.",  // 125
    "Marmalade is bright orange and a big fan of toast with orange jam. Marmalade is sunny, sticky-fingered and always ready for breakfast.",  // 126
    "Gadget has a pocket full of tools and an answer for every problem. Gadget fixes broken toys in the garden before anyone even notices.",  // 127
    "Glitter sparkles wherever Glitter goes and leaves a trail of shine. Glitter loves festivals, fireworks and anything bright and bold.",  // 128
    "Briar is prickly on the outside but soft and sweet inside. Briar grew up among the wild roses and knows every thorny path by heart.",  // 129
    "Maestro conducts the morning chorus with a twig for a baton. Maestro takes music very seriously and insists on perfect harmony.",  // 130
    "Toffee is sweet, chewy and a little bit sticky with friends. Toffee loves caramel treats and will trade anything for a butterscotch.",  // 131
    "Sweetpea is tender, shy and blushes at the smallest compliment. Sweetpea loves climbing flowers and writing little love notes on petals.",  // 132
    "Sprigley was raised in the nest and loves all things green and growing. Sprigley plants a new sprout every day to thank the garden.",  // 133
    "Puffball was raised in the nest and is as round as a dandelion clock. Puffball floats around the garden greeting everyone with a chirp.",  // 134
    "Buttons was raised in the nest and loves collecting little buttons. Buttons has one from every bird in the garden and treasures each.",  // 135
    "Stardust was raised in the nest and seems to sparkle in the moonlight. Stardust is calm, cool and loves counting shooting stars at night.",  // 136
};

// Same order and index rule as kDescriptions, but many quotes do not name their bird, so a swapped
// row shows only against the id beside it. Each quote is a single row with no line break. Curly
// apostrophes and the one-character ellipsis are not ASCII: in UTF-8 each takes three bytes, so
// code that measures or cuts these strings must not count bytes as characters. Bird 37's quote is
// 12 characters and 12 bytes, while bird 4's is 25 characters and 27 bytes. A cut in the middle of
// such a character leaves invalid text.
const std::array<const char*, 136> kQuotes = {
    "Every garden is better with a friend in it!",  // 1
    "A cookie shared is a cookie doubled.",  // 2
    "Listen closely and the leaves will tell you things.",  // 3
    "Blink and you’ll miss me!",  // 4
    "Every day has a tune if you hum along.",  // 5
    "A little pink goes a long way.",  // 6
    "Turn it up to eleven!",  // 7
    "Breakfast is the most important meal. So is lunch.",  // 8
    "Slow and steady grows the fern.",  // 9
    "If it isn’t broken, add more gears.",  // 10
    "Good morning, world! Yes, you too!",  // 11
    "One simply must keep up appearances.",  // 12
    "Life is better with a bunch of friends.",  // 13
    "Keep it cool, keep it real.",  // 14
    "…Clouds are nice.…",  // 15
    "Every day is a holiday if you try hard enough!",  // 16
    "Luck finds those who look for it.",  // 17
    "Crispy outside, fluffy inside. Just like me.",  // 18
    "Roses are red, and so are my cheeks.",  // 19
    "Straight lines are for rulers.",  // 20
    "Steady as she goes!",  // 21
    "Every season has its own colour.",  // 22
    "Slurping is a form of applause.",  // 23
    "Two voices are better than one.",  // 24
    "Did you hear? Oh, you will love this!",  // 25
    "Have you tried turning it off and on again?",  // 26
    "Sprinkles make everything better.",  // 27
    "An apple a day keeps the grumpies away.",  // 28
    "Shine bright, darling.",  // 29
    "Go where the wind takes you.",  // 30
    "Love is the brightest gem of all.",  // 31
    "Small bird, big heart!",  // 32
    "Your garden is a poem written in flowers.",  // 33
    "Stay on the beat and you’ll never miss a step.",  // 34
    "Life is short. Eat dessert first.",  // 35
    "Patience grows the softest things.",  // 36
    "Stay frosty.",  // 37
    "Bloom where you are planted.",  // 38
    "Press start to continue!",  // 39
    "Everything tastes better when it looks pretty.",  // 40
    "All that glitters is worth a closer look.",  // 41
    "Feel the beat in your feathers!",  // 42
    "Wobble like nobody’s watching!",  // 43
    "Keep the fire burning.",  // 44
    "Bend, but never break.",  // 45
    "Nobody is a stranger, just a friend I haven’t met.",  // 46
    "The softest moments are the sweetest.",  // 47
    "Ring the bell, it’s a good day!",  // 48
    "The best things are worth digging for.",  // 49
    "Hello, hello, hello!",  // 50
    "The quietest bird often knows the most.",  // 51
    "Adventure is just around the next bush!",  // 52
    "Say cheese!",  // 53
    "Three, two, one, blast off!",  // 54
    "Look closer and you’ll see every colour.",  // 55
    "Every scribble is a masterpiece in disguise.",  // 56
    "Love is in the air, and so am I!",  // 57
    "A little spice makes life nice.",  // 58
    "Warm stones, warm heart.",  // 59
    "Always save some for later.",  // 60
    "One, two, three, friends!",  // 61
    "I’m not sour, I’m just well seasoned.",  // 62
    "Words are music waiting for a tune.",  // 63
    "WHAT A GREAT DAY!",  // 64
    "Plant a seed and watch the joy grow.",  // 65
    "Party time is any time!",  // 66
    "It takes two to tango.",  // 67
    "Warm tummy, happy bird.",  // 68
    "Just feel it and play.",  // 69
    "A penny saved is a treat earned.",  // 70
    "Mind the feathers, please!",  // 71
    "We’re all made of stardust.",  // 72
    "Good things come in small packages.",  // 73
    "After the storm, the sky is clearest.",  // 74
    "Sweetest berries grow among the thorns.",  // 75
    "Sweetness is best when shared.",  // 76
    "Bzzzz! That was a song.",  // 77
    "Squishy on the outside, sweet on the inside.",  // 78
    "Zap! Now that’s exciting!",  // 79
    "Once upon a time, in a garden just like this…",  // 80
    "Steady roots make tall trees.",  // 81
    "Come play with me!",  // 82
    "A gentlebird never rushes.",  // 83
    "There’s a gadget for everything!",  // 84
    "A pinch of spice makes everything nice.",  // 85
    "You can’t see me!",  // 86
    "Sing it loud for all to hear!",  // 87
    "Every drop holds a rainbow.",  // 88
    "Every sunset is a love letter.",  // 89
    "Chirp chirp! That means hello!",  // 90
    "Butter makes it better.",  // 91
    "The classics never go out of style.",  // 92
    "Every garden deserves an encore.",  // 93
    "Keep climbing and never let go.",  // 94
    "Everyone needs a cuddle sometimes.",  // 95
    "Life’s full of twists. Enjoy them.",  // 96
    "I’m always around, even when you can’t see me.",  // 97
    "Every bird deserves to feel like royalty.",  // 98
    "Friendship status: one. That means yes.",  // 99
    "Dreams are sweeter in the snow.",  // 100
    "A sprig of kindness flavours everything.",  // 101
    "You called? Here I am!",  // 102
    "HONK! That’s how I say I love you.",  // 103
    "Stick together, stay sweet.",  // 104
    "Every life is a song worth singing.",  // 105
    "Follow your heart, it knows the way.",  // 106
    "Chill out, it’s all good.",  // 107
    "Mighty oaks from little acorns grow.",  // 108
    "Stay fresh, stay fuzzy.",  // 109
    "Some songs are only for the moonlight.",  // 110
    "Quite so, quite so.",  // 111
    "Go with the flow.",  // 112
    "I grew up here, so this is home.",  // 113
    "Just one more nibble…",  // 114
    "My tuft has a mind of its own.",  // 115
    "Keep your head warm and your heart cool.",  // 116
    "Connect the dots and you’ll find a friend.",  // 117
    "Fluff first, questions later.",  // 118
    "Let your blossoms hang low and sweet.",  // 119
    "A full feeder is a happy feeder.",  // 120
    "First things first.",  // 121
    "Let’s celebrate!",  // 122
    "The right spice turns a meal into a feast.",  // 123
    "Feel it in your feathers!",  // 124
    "A kind word is the sweetest gift.",  // 125
    "Toast without jam is just warm bread.",  // 126
    "Give me a minute, I can fix that.",  // 127
    "Sparkle every day!",  // 128
    "Every rose has its thorns, and that’s fine.",  // 129
    "From the top, one more time!",  // 130
    "Sweet things take time to make.",  // 131
    "You are sweeter than a spring morning.",  // 132
    "Every sprout is a little thank you.",  // 133
    "Round is a great shape to be.",  // 134
    "Cute as a button, and proud of it!",  // 135
    "We all shine in our own way.",  // 136
};

// Letters carry their own layout: a greeting, one line break, an indent, then the body as one long
// row with no further breaks, so wrapping is left to whoever draws it. The indent is part of the
// string and is not uniform: bird 1 has five spaces after the break, bird 10 a tab and two spaces,
// bird 20 two tabs. Birds 15, 64 and 102 have no break at all, so code that splits greeting from
// body must cope with finding none. Some letters name birds, such as bird 63's, which mentions
// Melody (bird 5), so a renamed bird needs a search here too.
const std::array<const char*, 136> kLetters = {
    "Hi there, best friend! \n     I still remember the first day you put a toy out for me. You made this garden feel like home, and I tell everyone in town about you. Thank you for always being so kind to me.",  // 1
    "Dear crumb buddy, \n     I saved you the best biscuit from my tin. Well, I saved you half of it. The other half was very tempting. Thank you for all the treats and for being such a sweet friend.",  // 2
    "Hello, dear gardener, \n     The moss by your fence grew a whole finger taller this week. I thought you would want to know. Your garden is the calmest place I know, and I always feel rested here.",  // 3
    "Yo, speedy pal! \n     I tried to slow down to write this, so you know it is important. Hanging out in your garden is the only time I sit still. Thanks for always having a spot ready for me.",  // 4
    "Dearest listener, \n     I wrote a song for you! It has four verses and a chorus about your feeder. I will sing it next time I visit. You have been the best audience a bird could ever ask for.",  // 5
    "To my lovely friend, \n     I pressed a rose petal between two leaves for you. It is tucked under your mailbox. You always make me feel special, and I wanted you to feel special too. Thank you, sweetie.",  // 6
    "What’s up, rock star! \n     My band has a new name every week, but this week it is named after you. Your garden has the best acoustics around. Thanks for letting me practise so loud.",  // 7
    "Good morning, friend! \n     I had toast, then more toast, then I thought of you and had a crumpet in your honour. You always have a snack ready when I drop by. That means the world to a hungry bird.",  // 8
    "Dear quiet friend, \n     I do not say much, but I notice everything. I noticed you watering the plants and filling the feeders and smiling at us. Thank you for making such a peaceful place.",  // 9
    "Greetings, fellow inventor! \n\t  My latest invention is a seed sorter. It sorted three seeds before falling apart. Still, progress! Your garden inspires all my best ideas. Thank you for being my test site.",  // 10
    "Hello, sunshine! \n     You know how I love sunrises? Well, visiting you is almost as good. Almost! I mean that as the highest compliment. Thank you for every bright day in your lovely garden.",  // 11
    "My dear acquaintance, \n     I must say, your garden has become rather refined. The toys are tasteful and the company is charming. Do consider this a formal invitation to tea at your earliest convenience.",  // 12
    "Hey, top banana! \n     I have a secret. Bananas are great, but you are even better. Do not tell the bananas. Thank you for all the fun times and for always keeping something sweet in the garden.",  // 13
    "Sup, friend. \n     I don’t usually write letters. Too much effort. But you are cool, so I made an exception. Your garden has style. Keep it up and I will keep visiting. Peace.",  // 14
    "…Thank you. For the quiet mornings, the gentle breeze and the soft seeds. I am not good with words, so I will just say that you are my favourite person. …That is all.",  // 15
    "Season’s greetings, friend! \n\t  It is not even a holiday today, but I am celebrating anyway. I am celebrating you! Thank you for the wonderful visits. I tied a ribbon on your fence to mark the occasion.",  // 16
    "Dear lucky friend, \n     I found a four-leaf clover right under your feeder today. I think your garden is lucky, or maybe you are. Either way, I am lucky to be your friend. I left it on your doorstep.",  // 17
    "Hi, breakfast buddy! \n     Your garden is officially number one on my list of favourite places. It beat the bakery, which has never happened before. Thank you for being so generous and so much fun.",  // 18
    "To someone special, \n     I wrote you a poem, but I got too shy to send it. So here is a letter instead. You are kind and gentle and you make my heart flutter like a wing. There, I said it!",  // 19
    "Hey, zig-zag pal! \n\t\tI took the long way to your garden today. Then I took an even longer way. It was great. But the best part of the trip was getting here. Thanks for always being the end of my journey.",  // 20
    "To the captain of this garden, \n \tI have inspected your garden from every angle and I am pleased to report that it is shipshape. You run a fine crew here. It is an honour to serve as your friend. Carry on!",  // 21
    "Dear friend, \n     The leaves are starting to turn, and I thought of you. You have been a good friend in every season. I put aside some of my best seeds for you, for when it gets cold. Stay cosy.",  // 22
    "Hiya, noodle pal! \n     I slurped some spaghetti in your honour today. Very loudly. A squirrel looked at me funny, but I did not care. You are a great friend and you deserve a loud slurp of thanks.",  // 23
    "Dear duet partner, \n\t\t Every song needs two parts, and you are my other part. When I sing in your garden it sounds richer somehow. Thank you for the music you bring to my days, even when you do not sing.",  // 24
    "Hey bestie! \n     Guess what? I told everyone that you are the nicest gardener in the whole world. Everyone agreed. Well, one pigeon shrugged, but that counts. Thank you for being my best friend!",  // 25
    "Hello, user! \n     I ran some calculations, and the numbers say you are an excellent friend. I checked them twice. No errors found. Your garden runs smoothly and so does our friendship. Thank you.",  // 26
    "Dear sweetie, \n     If you were a cupcake, you would have the most sprinkles. That is the nicest thing I can say. Thank you for all the sweet times and sweet treats. You are the icing on my day.",  // 27
    "Hey, apple of my eye! \n     I have been saving up my feathers for a trip to the big city one day. But honestly, your garden is already the best place I know. Thank you for all the crunchy fun we have had.",  // 28
    "Dearest friend, \n     I have polished a silver button especially for you. It gleams almost as much as your kindness. Almost. Thank you for keeping such a splendid garden for a bird of my taste.",  // 29
    "Hello, dear friend, \n\t\t The wind blew me to your garden again today. I think the wind knows I like it here. You always welcome me, no matter which way I drift in from. Thank you for that. It means a lot.",  // 30
    "My dearest, \n     You have a heart of gold, and I have a name of ruby, so together we would make a lovely necklace. That is a compliment, I promise. Thank you for every kind moment in your garden.",  // 31
    "Hi, pal! \n     I helped a beetle find its way home today. Then I thought about how you always help us birds feel at home. You are a true friend. If you ever need a wing, I am always ready to help.",  // 32
    "To my muse, \n     Oh gardener fair, with seeds to spare, you fill my days with tender care. That is the start of a sonnet I am writing for you. It needs a few more lines, but my heart is in it.",  // 33
    "Hey, beat keeper!\n\t  Tap tap tap. That is the sound of me thinking about what a good friend you are. Your garden has the best rhythm. I could drum on your fence all day.",  // 34
    "Dear friend, \n     I tried to write this letter after dinner, but I had dessert first and then I had a nap. So here it is, a bit late. You are the sweetest friend a round little bird could have.",  // 35
    "Hello, old friend, \n     Some friendships grow quickly, like weeds. Ours grew slowly, like moss, and that is why it is so soft and strong. Thank you for your patience with a quiet bird like me.",  // 36
    "Hey, ice cold friend. \n     I don’t melt for just anyone, but you are different. Your garden is the chillest spot around, and I mean that in the best way. Thanks for keeping the water fresh and cold.",  // 37
    "To my blooming friend, \n     Spring came early in my heart this year, and I think it is because of you. Your garden feels like a flower that never stops blooming. Thank you for sharing it with me.",  // 38
    "Player two, \n     You have unlocked a new achievement: best friend of Pixel. It is very rare. Only one player in the whole world has it. Congratulations! I am glad you pressed start on our friendship.",  // 39
    "Dear sweet friend, \n     I made you a tiny marzipan flower. I wanted to send it, but it looked so tasty that I ate it. I am sorry. I will make another one. You are worth a thousand sugar flowers.",  // 40
    "Darling, \n     I have given you my second shiniest coin. The first shiniest is for my birthday. But you are a close second to my birthday, which is quite an honour. Thank you for being golden.",  // 41
    "Hey, dance buddy! \n     Boom ba-da boom! That is how my heart sounds when I see a full feeder in your garden. Thanks for keeping the beat going. Next time, I will teach you a brand new rhythm. Promise!",  // 42
    "Hiya, friend! \n     I bounced all the way here today because I was so excited to see you. I may have bounced into a flowerpot. It is fine. You make me so happy that I just cannot sit still. Thank you!",  // 43
    "To my warmest friend, \n     I used to be a bit prickly with new people. But you never gave up on me. You always had a warm spot by the feeder ready. I feel at home here now. Thank you for your patience.",  // 44
    "Dear friend, \n     I sat by the pond thinking about good friends, and your face popped into my head. Then a frog jumped in and ruined my reflection, but the thought stayed. Thank you for everything.",  // 45
    "Hey, buddy! \n     They call me Buddy, but you are the real buddy here. You always welcome everyone to your garden with open arms. I just wanted you to know how much the flock appreciates you.",  // 46
    "My darling, \n     The moon was full tonight, and I thought of you. I hope you are having a soft and lovely evening. Thank you for making your garden such a warm place for a bird like me to rest.",  // 47
    "Ding ding, dear friend! \n     I rang my bell three times when I saw your letter box today. That is my happiest ring. You make every day feel like a holiday. I hope you can hear me ringing from over there!",  // 48
    "Dear fellow gourmet, \n\tI dug up something wonderful near your fence today. It was a very fine mushroom. I left it for you. Consider it a thank you for the many fine meals I have enjoyed in your garden.",  // 49
    "Hello, hello, friend!\n\t\tI shouted your name from the hilltop and it came back to me six times. That is how many times I wanted to say thank you.",  // 50
    "Dear wise one, \n     Here is some advice: keep being exactly who you are. The birds feel it in your garden. There is kindness in every toy and every seed. I left some sage leaves for you by the gate.",  // 51
    "Scout’s report for my friend:\n\t  Garden status: excellent. Seeds: tasty. Toys: fun. Gardener: the best. I have marked your garden on my map with a big star. It is the only star on the map.",  // 52
    "Hi, grate friend! \n     That is a cheese joke. I have many more. Actually, I have hundreds. But I will save them for our next visit. Thanks for being such a gouda friend. Sorry, I could not help myself.",  // 53
    "Mission control, \n     This is Rocket reporting from orbit around your garden. All systems are go. Friendship levels are at maximum. Requesting permission to land near the feeder. Over and out, friend.",  // 54
    "My shimmering friend, \n\tI caught my reflection in your birdbath today and thought I looked especially lovely. I think your garden brings out the best in everyone. Thank you for being so wonderful to me.",  // 55
    "To my favourite subject, \n     I drew your portrait in the sand by the feeder. It has a big smile and a watering can. The rain washed it away, but I will draw it again. Thank you for being worth drawing.",  // 56
    "To my sweetheart, \n \tYou have a heart-shaped place in my heart. That sounds strange, but it is true. I think about your garden every day, and about you even more. With all my love and a heart-shaped leaf.",  // 57
    "Hey, hot stuff! \n\t  I sneezed three times writing this letter. I had chilli seeds for lunch. Totally worth it. You add spice to my life too, in a good way. Thank you for all the fun times in your garden.",  // 58
    "Dear friend, \n     I found a warm stone by your garden path today and sat on it for an hour. It was perfect. Kind of like your garden. Kind of like you. Thank you for making me feel so cosy and calm.",  // 59
    "Dear friend, \n     I have buried a few nuts in your garden for safekeeping. Do not worry, I remember where they all are. Most of them. You are the kind of friend I would share my best nuts with.",  // 60
    "Hello, number one! \n     I counted all the times you filled the feeder this season. It was a lot. More than I can count on my toes. You are my number one friend. That is the best number I know. Thank you.",  // 61
    "Hello, friend, \n     I admit I was a little grumpy when we first met. But your garden grew on me, like a good pickle grows on a cucumber. Wait, that is not how it works. Anyway, thank you for being kind.",  // 62
    "To my dear friend, \n     I have written the words for a song about your garden, and Melody has agreed to write the tune. It will be ready next spring. The chorus has your name in it. I hope you like it.",  // 63
    "I AM WRITING THIS VERY LOUDLY BECAUSE I AM VERY HAPPY. YOU ARE MY FAVOURITE FRIEND. YOUR GARDEN IS THE BEST. SORRY IF THIS LETTER IS TOO LOUD. I DO NOT HAVE AN INDOOR VOICE.",  // 64
    "Hello, dear gardener, \n\t I planted a row of marigolds by your fence. They will bloom soon, and I hope they make you smile every time you see them. Thank you for giving us birds such a bright place to be.",  // 65
    "Hooray, it’s you! \n     I threw a surprise party in your garden today. Surprise! You were not there, but the squirrels loved it. Next time I will invite you first. Thank you for being such a fun friend.",  // 66
    "My dearest dance partner, \n\tEvery time I dance in your garden I feel like the star of the show. You are the best partner a bird could ask for. Shall we dance again soon? I will save the first dance for you.",  // 67
    "Dear friend, \n     It rained all day, so I tucked myself under your feeder and dreamed of soup. It was a lovely day. Your garden is cosy even in the rain. Thank you for always keeping a dry spot for me.",  // 68
    "Hey, cool cat, \n     Well, not a cat. That would be scary. But you are cool, and that is what I mean. Your garden has such a smooth vibe. I come here to play my best tunes. Thanks for the stage, friend.",  // 69
    "Dear friend, \n     I have been saving my coins, and I finally have enough to buy you a present. It is a very small present, but it comes from a very big heart. Thank you for being my friend.",  // 70
    "Dear loyal subject, \n     I mean friend. Pardon me, it is a habit. I hereby declare your garden the finest estate in all the land. You may keep the title for as long as you keep the seeds coming. Cheerio!",  // 71
    "Greetings, Earthling!\n\t\t I found a new star last night and I named it after you. It is small, but it twinkles brightly. That is what you are like in my sky.",  // 72
    "Dear friend, \n     I have been reading the morning paper in your garden every day, and it has become my favourite routine. The seeds are good and the company is better. Thank you for this peaceful place.",  // 73
    "Hey. \n     I am not great with feelings. But I wanted to say that your garden is the one place where I can just relax. No thunder, no wind. Just quiet. Thanks for that. You are all right, friend.",  // 74
    "Dear berry friend, \n \tI brought you some blackberries from my favourite bush. They are a little squashed from the trip, but they are still sweet. Just like you, in a way. Thanks for making me feel at home.",  // 75
    "To my sweet friend, \n     I have been collecting little flowers for you all week. I left them under the bench. I hope they make your day a little sweeter. You have made so many of my days sweet already.",  // 76
    "Hey, music lover! \n     I made up a new song on my grass kazoo. It is called The Best Gardener. It goes bzzz bzzz bzzzzz. It sounds better in person. Thanks for always laughing at my silly songs.",  // 77
    "Dear friend, \n     I shared my last rice cake with a sparrow today. Then I thought of you and how you always share so much with us. You are the kindest gardener. Thank you for all your soft kindness.",  // 78
    "Hey, live wire! \n     I have so much energy today I could power a whole city. But I used it to fly to your garden instead. Best use of energy ever. Thanks for always making things so electric, friend.",  // 79
    "Dear listener, \n     Here is the final part of my story. The little bird found the perfect garden, with the kindest gardener, and lived there happily for ever after. The end. It is a true story, you know.",  // 80
    "Dear friend, \n     I roasted a few chestnuts by the fire and saved the best one for you. Friends like you are hard to find, like the perfect chestnut. Thank you for always being so steady and warm.",  // 81
    "Hiya, playmate! \n     Tag, you are it! I mean, you are my best friend. Both are true. Thank you for letting me play in your garden all the time. Let us play again tomorrow. And the next day. And the next!",  // 82
    "My esteemed friend, \n\t I should like to invite you to my annual garden party. It will be held in your garden, if that is agreeable. You have the finest lawn in the district. Thank you for your hospitality.",  // 83
    "Hello, chief engineer!\n\t\t I designed a new feeder with seven compartments and a tiny slide. It is just a drawing for now. But when I build it, it is going straight to your garden.",  // 84
    "Dear friend, \n     When I open my bakery one day, you will get a free loaf every morning. That is a promise. You have fed me so well for so long, it is only fair. Thank you for your warm, spicy kindness.",  // 85
    "Hey, seeker! \n     I have been hiding in your garden for an hour while I write this. You walked right past me twice. That is how good I am. But I wanted you to know I am here, and I think you are great.",  // 86
    "Merry greetings!\n \tI sang a carol outside your window last night. It was very late, so maybe you were asleep. That is fine. I will sing it again tonight. Thank you for filling my whole year with good cheer.",  // 87
    "Good morning, friend!\n\t  I found a dewdrop on your tulip this morning that had a perfect rainbow inside. I wanted to send it to you, but it dried up.",  // 88
    "Mon cher ami, \n     That means my dear friend. I learned it from a very fancy pigeon. You are my dear friend, the dearest of all. I watched the sunset from your garden and my heart was full. Thank you.",  // 89
    "Chirp chirp, friend!\n\t\t That means hello and thank you and you are my best friend, all at once. Chirping is very efficient. I chirp about your garden to everyone I meet. They are all jealous of me, I think.",  // 90
    "Bonjour, friend! \n     I have tasted pastries from all over the land, but none of them are as sweet as our friendship. That is a very big compliment from a bird who loves pastries. Thank you, truly.",  // 91
    "Hey, music fan. \n     I listened to my favourite record three times today and thought of you each time. You are a classic, friend. Your garden has the best vibe in town. Keep the good tunes playing.",  // 92
    "To my dear audience, \n \tI hit a new high note today, right there in your garden. A window rattled a little. I am sorry about that. But I could not have done it without your cheering. Thank you, my friend.",  // 93
    "Dear friend, \n\t  I climbed to the top of your fence today and looked at your whole garden. It is even more beautiful from up there. I hope you know how special it is. I hope you know how special you are.",  // 94
    "Dear cuddle buddy,\n\t I am sending you the biggest hug I can fit in a letter. It is a bit squashed, but it is there. You always make me feel warm and safe in your garden.",  // 95
    "Hey, knot-so-bad friend!\n\t\t Get it? Knot? I have been practising my jokes on the squirrels, but they never laugh. You always laugh at my jokes, even the bad ones. That is why you are my favourite person.",  // 96
    "Friend, \n     I left you a shiny pebble by the pond. You did not see me do it. That is how I like it. But I wanted you to know it was me. Your garden is a good place to be. Thank you for that.",  // 97
    "Your majesty, \n     That is what I call you when you are not listening. You treat all of us birds like royalty, so you deserve a crown of your own. I am making one from daisies. It will be ready soon.",  // 98
    "Hello, friend. 01001000 01101001!\n \tThat means hi. I have run every test I know, and the result is always the same: you are a good friend. One hundred percent. No bugs.",  // 99
    "Dearest friend, \n     The first snow fell today and I danced all around your garden. I hung a candy cane on your fence. I hope you found it. You make winter feel warm and sweet. Thank you for everything.",  // 100
    "Dear friend, \n     I left a little bundle of herbs tied with ribbon by your door. They smell lovely and will make your kitchen feel cosy. It is a small thank you for the care you show us all the time.",  // 101
    "Whenever I hear a whistle, I know it might be you calling, and I fly as fast as I can. It is always worth the trip. Thank you for calling me over. I will always come when you whistle for me.",  // 102
    "HONK! Hi friend! \n\tSorry, I got excited. I always honk when I am happy, and I am always happy in your garden. Some birds say my honk is too loud. You never do. That is why you are my best friend. HONK!",  // 103
    "Dear sweet friend, \n     I tried to make you a caramel apple, but the caramel stuck to my feathers. It took an hour to clean up. Still, it was worth it, because I thought of you the whole time. Thank you!",  // 104
    "To the hero of my song, \n \tI have written a ballad about you. It has twelve verses about your kindness, your garden and your many good deeds. The last verse is about our friendship. It is my favourite part.",  // 105
    "To my heart’s friend, \n\t  My heart patch gets a little warmer whenever I am in your garden. I think that means something. I think it means you are a very special friend. Thank you for being so kind to me.",  // 106
    "Hey, cool friend, \n     The weather is warming up and I will have to fly north soon. But I will be back with the first snow. Save me a spot by the feeder. You are the coolest person I know, honestly.",  // 107
    "Dear friend, \n     I buried an acorn in your garden today. Someday it will grow into a big oak tree, and we can sit in its branches together. That is a long wait, but I think our friendship will last.",  // 108
    "Hey, fresh friend! \n\tI have been lounging in your garden all afternoon and it was the best. The sun was warm, the fruit was cool and you waved at me. That made my day. Thanks for being such a chill friend.",  // 109
    "To my dearest friend, \n     I sang a song under your window last night. I do not know if you heard it, but every word was for you. It was about a garden where every bird feels loved. That garden is yours.",  // 110
    "My dear friend, \n \tI have reviewed your garden with great care and found it most satisfactory. In fact, it is excellent. I have added it to my list of splendid places. It is a very short list, you know.",  // 111
    "Hey, friend, \n\t  The west wind carried me here again. I think it knows where I want to be. Your garden always feels fresh and calm. It is a great place to catch my breath. Thanks for keeping it that way.",  // 112
    "Dear caretaker, \n     You raised me from a tiny egg, and now look at me. I am all grown up! I will never forget the warm nest and the gentle care. Thank you for everything. I will visit you often.",  // 113
    "Hi, snack friend!\n\t\t You fed me so many snacks when I was a baby. I am grown now, but I still love snacks. And I still love you. Thank you for raising me with a full tummy and a happy heart.",  // 114
    "Hello, dear friend! \n\tMy tuft still sticks up, just like when I was a baby in your nest. Some things never change, like how much I love you. Thank you for taking such good care of me while I was growing.",  // 115
    "Hey, you. \n     I just wanted to say thanks for raising me. I know I was a handful. I still am, probably. But you were always patient with me. I think that is pretty cool. You are pretty cool.",  // 116
    "To my dearest, \n \tI counted all the spots on my wings today. There are forty-two. I love each of them, but not as much as I love you for raising me so kindly. Thank you for every spot of love you gave me.",  // 117
    "Dear friend, \n     I am the fluffiest bird in the garden now, and it is all thanks to you. You kept me warm and fed and happy in the nest. Now I want to keep you happy too. Thank you for raising me.",  // 118
    "Dear friend, \n     I sat under the wisteria vine today and remembered the soft nest where you raised me. I am grown now, but my heart still feels small and warm around you. Thank you for everything.",  // 119
    "Hello, friend! \n\t\t I am not a baby anymore, but I still love snacks as much as ever. You gave me the best start a bird could have. Thank you for raising me so well. I will always share my seeds with you.",  // 120
    "First of all, hello! \n\tSecond of all, thank you for being my friend. Third, your garden is the best. Fourth, I like the seeds. Fifth, I like you even more. That is the proper order of things, I believe.",  // 121
    "Yay, it’s you! \n     I threw confetti all over your garden to celebrate our friendship. I hope you do not mind the mess. It is a happy mess, the best kind. Thank you for giving me so much to celebrate.",  // 122
    "Dear fellow foodie,\n \tI have tasted many meals in many gardens, but the seeds in your feeder are the finest. I do not say that lightly. You have excellent taste.",  // 123
    "Hey, band manager! \n     Our garden band sounds better every week, and it is all because you gave us such a great stage. We are playing a special show next week, just for you. Front row seats, of course!",  // 124
    "To my angel, \n     You are like an angel to all of us birds. You feed us, play with us and give us a home. I left a little heart-shaped note in your mailbox. It says thank you, in my very best writing.",  // 125
    "Good morning, friend!\n\t\t I had toast with marmalade today, as usual. It was lovely, as usual. And then I came to your garden, as usual, and it was the best part of the day, as usual.",  // 126
    "Hello, friend! \n     I fixed the squeaky hinge on your gate today. And the wobbly leg of your bench. And a loose bolt on the swing. You did not ask, but friends help friends. Thank you for being mine.",  // 127
    "Sparkly greetings!\n\t\tI left some glitter on your fence. And your bench. And, well, everywhere. Sorry! I just get so excited when I visit you. Your garden deserves to sparkle as brightly as you do.",  // 128
    "Dear friend, \n     I can be a bit prickly, I know. But you never minded. You always made room for me in your garden, thorns and all. That means more than I can say. Thank you for seeing the real me.",  // 129
    "To my finest musician,\n\t  Your garden is the grandest concert hall I know. Every morning the birds sing there in perfect harmony. I conduct, of course. Thank you for giving our orchestra such a lovely home.",  // 130
    "Hello, sweet friend! \n\t I found a toffee in my pocket today. It was a little fuzzy, but I ate it anyway. It made me think of you, because you are sweet and you always stick around. Thank you, dear friend.",  // 131
    "To my sweetest friend, \n\t\t I wrote your name on a sweet pea petal and let the wind carry it away. I hope it finds its way to you. I am a little too shy to say it, so I will write it: you mean so much to me.",  // 132
    "Dear caretaker, \n\tI planted a little sprout in your garden today. It is my way of saying thank you for raising me. Every time it grows a new leaf, I hope you remember the tiny bird you cared for so well.",  // 133
    "Hiya, friend! \n     I am still as round as a puffball, just like when I was a baby in your nest. Thank you for making me so happy and so well fed. I like being round. I like being your friend even more.",  // 134
    "Dear friend, \n     I have a button from every bird in the garden. I wanted one from you too, so I found a little blue one near your gate. I hope that is all right. It is the most special button I have.",  // 135
    "Hey, star friend. \n     I counted seven shooting stars last night and I made the same wish on every one. I wished that our friendship would last forever. I think it will. Thank you for raising me.",  // 136
};

}  // namespace

// The three tables are local to this source file, and these accessors are the way to them from
// outside. Each hands back a reference to the table itself, with nothing copied, and both the
// array and its literals last for the whole run, so a caller may keep the pointers. The index is
// the bird id minus one: bird 136 is at [135], and [136] is past the end. Callers holding a plain
// id can use scp_bird_desc_get, which does the shift and the range check.
const std::array<const char*, 136>& bird_desc_texts() { return kDescriptions; }
// Must return the quotes and nothing else: all three tables have the same type, so a mix-up here
// would compile and simply show the wrong kind of text. scp_bird_quote passes this array to
// fill(), which puts kQuotes[0] in slot 1 of the caller's table.
const std::array<const char*, 136>& bird_quote_texts() { return kQuotes; }
// The text comes back raw, with its line break and tabs or spaces untouched, and fill() copies it
// into the caller's table just as it is. Any trimming or tab handling therefore belongs to the
// code that displays the letter.
const std::array<const char*, 136>& bird_letter_texts() { return kLetters; }

}  // namespace game
