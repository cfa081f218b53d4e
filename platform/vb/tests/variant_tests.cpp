/*
 * Checks how Variant classifies, compares, converts and formats its values, including the cases
 * that must throw vb::ConversionError. Apart from the kind checks, the tests run on the
 * ItalianTest fixture, and their expected texts use a decimal comma, a point between thousands and
 * the words Vero and Falso. Equality and fallbacks are driven by tables whose rows all pass
 * through the same loop; the other tests list single calls. Empty and Null are kept apart
 * throughout: Empty acts as 0 or as an empty text, while ordering Null or converting it without a
 * fallback throws.
 */
#include "regional_fixture.h"

#include "vb/variant.h"

#include <cstddef>
#include <string>

namespace {

using vb::Variant;
using K = Variant::Kind;
using vbVariant = ItalianTest;

// GoogleTest does not let TEST and TEST_F share a suite name, so these checks without a fixture
// need a name of their own.
TEST(vbVariantKind, KeepsTheKindOfTheValueStored) {
    EXPECT_EQ(Variant().kind(), K::Empty);
    EXPECT_EQ(Variant::null().kind(), K::Null);
    EXPECT_EQ(Variant(1).kind(), K::Integer);
    EXPECT_EQ(Variant(std::size_t{7}).kind(), K::Integer);
    EXPECT_EQ(Variant(1.0).kind(), K::Real);
    EXPECT_EQ(Variant(1.0f).kind(), K::Real);
    EXPECT_EQ(Variant(true).kind(), K::Boolean);
    EXPECT_EQ(Variant("x").kind(), K::Text);
    EXPECT_EQ(Variant(std::string("x")).kind(), K::Text);
    // Assignment replaces the kind along with the value; the Integer held before does not force
    // the new text into a number.
    Variant v = 3;
    v = "tre";
    EXPECT_EQ(v.kind(), K::Text);
}

struct EqCase {
    Variant a, b;
    bool equal;
};

TEST_F(vbVariant, EqualityAsTheLanguageCompares) {
    // A text facing a number is read as a number under the Italian settings: "33,5" becomes 33.5,
    // which equals 33.5 but not 34. True counts as -1, so it also equals the text "-1".
    const EqCase cases[] = {
        {"33", 33, true},    // a percentage box text and its whole-number snapshot
        {"33,5", 34, false}, // a fractional box text never equals its rounded snapshot
        {"33,5", 33.5, true},
        {" 33 ", 33, true},
        {"33.5", 33.5, false}, // not a number under Italian: never equal, and no throw
        {"abc", 0, false},
        {Variant(), 0, true},    // Empty is 0 ...
        {Variant(), "", true},   // ... and ""
        {Variant(), "0", false}, // against a text it is "", not 0
        {Variant(), Variant(), true},
        {Variant(), 0.0, true},
        {"10", "10,0", false}, // two texts compare as texts
        {"abc", "abc", true},
        {"abc", "ABC", false},
        {true, -1, true},
        {false, 0, true},
        {true, "-1", true},
        {1, 1.0, true},
        {Variant(0.1f), 0.1, true},
        {Variant::null(), Variant::null(), true},
        {Variant::null(), 0, false},
        {Variant::null(), Variant(), false},
        {Variant::null(), "", false},
    };
    for (const auto& c : cases) {
        // The streamed text is evaluated only when the assertion fails, so passing rows with Null
        // do not reach toString(), which throws for Null.
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toString() << " vs " << c.b.toString();
        EXPECT_EQ(c.b == c.a, c.equal) << "symmetric";
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST_F(vbVariant, Ordering) {
    // Two texts compare character by character, and '1' sorts before '9'. One number among the
    // operands is enough to switch to numeric order, where 9 comes before 10.
    EXPECT_TRUE(Variant("10") < Variant("9")); // texts
    EXPECT_TRUE(Variant(9) < Variant("10"));   // a number and a numeric text
    EXPECT_TRUE(Variant("9") < Variant(10));
    EXPECT_TRUE(Variant(5) < Variant("abc")); // a non-numeric text after every number
    EXPECT_FALSE(Variant("abc") < Variant(5));
    // Against numbers Empty takes its place as 0, above -1 and below 1; against "a" it sorts as
    // the empty text.
    EXPECT_TRUE(Variant() < Variant(1));
    EXPECT_TRUE(Variant(-1) < Variant());
    EXPECT_TRUE(Variant() < Variant("a"));
    EXPECT_TRUE(Variant(2.5) < Variant(3));
    EXPECT_TRUE(Variant(true) < Variant(false));                            // -1 < 0
    // The left value is 2^53 + 1, which a double rounds to 2^53. Comparing through double would
    // make the two equal, so whole numbers must be compared as integers.
    EXPECT_TRUE(Variant(9007199254740993LL) > Variant(9007199254740992LL)); // beyond a double's digits
    EXPECT_TRUE(Variant(3) <= Variant("3"));
    EXPECT_TRUE(Variant(3) >= Variant(3.0));
    // Unlike equality, which answers false for Null against a number, ordering has no answer and
    // throws, whichever side Null is on.
    EXPECT_THROW((void)(Variant::null() < Variant(1)), vb::ConversionError);
    EXPECT_THROW((void)(Variant(1) > Variant::null()), vb::ConversionError);
}

TEST_F(vbVariant, NumericConversions) {
    EXPECT_DOUBLE_EQ(Variant("0,5").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(Variant().toDouble(), 0);
    EXPECT_DOUBLE_EQ(Variant(true).toDouble(), -1);
    EXPECT_THROW((void)Variant("abc").toDouble(), vb::ConversionError);
    // An empty text is not a number and throws, whereas Empty converts to 0; isNumeric() draws the
    // same line below.
    EXPECT_THROW((void)Variant("").toDouble(), vb::ConversionError);
    EXPECT_THROW((void)Variant::null().toDouble(), vb::ConversionError);

    EXPECT_TRUE(Variant("12,5").isNumeric());
    EXPECT_FALSE(Variant("12.5").isNumeric());
    EXPECT_FALSE(Variant("").isNumeric());
    EXPECT_TRUE(Variant().isNumeric());
    EXPECT_TRUE(Variant(false).isNumeric());
    EXPECT_FALSE(Variant::null().isNumeric());

    // Halves round to the even neighbour: 33.5 goes up to 34, 34.5 goes down to 34 and 800.5 goes
    // down to 800.
    EXPECT_EQ(Variant("33,5").toByte(), 34);
    EXPECT_EQ(Variant(34.5).toByte(), 34);
    EXPECT_EQ(Variant("800,5").toLong(), 800);
    EXPECT_EQ(Variant(true).toInteger(), -1);
    EXPECT_EQ(Variant().toLong(), 0);
    // Out-of-range values throw instead of wrapping: 256 is one past a byte, True is -1 and so
    // below zero, 40000 exceeds 32767, and 4294967296 would truncate to 0 in 32 bits.
    EXPECT_THROW((void)Variant(256).toByte(), vb::ConversionError);
    EXPECT_THROW((void)Variant(true).toByte(), vb::ConversionError);
    EXPECT_THROW((void)Variant(40000).toInteger(), vb::ConversionError);
    EXPECT_THROW((void)Variant(4294967296LL).toLong(), vb::ConversionError);
    EXPECT_THROW((void)Variant("abc").toInteger(), vb::ConversionError);
    EXPECT_THROW((void)Variant::null().toByte(), vb::ConversionError);
    EXPECT_FLOAT_EQ(Variant("1936,27").toSingle(), 1936.27f);
    EXPECT_THROW((void)Variant(1e39).toSingle(), vb::ConversionError);
}

TEST_F(vbVariant, TextAndBooleanConversions) {
    EXPECT_EQ(Variant(true).toString(), "Vero");
    EXPECT_EQ(Variant(false).toString(), "Falso");
    EXPECT_EQ(Variant(0.5).toString(), "0,5");
    EXPECT_EQ(Variant(3).toString(), "3");
    EXPECT_EQ(Variant(-12345678901LL).toString(), "-12345678901");
    // Widened to double, 0.1f is about 0.100000001, so the text has to be made from
    // single-precision digits.
    EXPECT_EQ(Variant(0.1f).toString(), "0,1");
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant("testo").toString(), "testo");
    EXPECT_THROW((void)Variant::null().toString(), vb::ConversionError);
    // The plain text writes a real number out in full; every other kind as toString().
    EXPECT_EQ(Variant(1e-5f).toString(), "1E-05");
    EXPECT_EQ(Variant(1e-5f).toPlainString(), "0,00001");
    EXPECT_EQ(Variant(1e16).toPlainString(), "10000000000000000");
    EXPECT_EQ(Variant(12LL).toPlainString(), "12");
    EXPECT_EQ(Variant("1E-05").toPlainString(), "1E-05");
    EXPECT_EQ(Variant(true).toPlainString(), "Vero");
    EXPECT_THROW((void)Variant::null().toPlainString(), vb::ConversionError);

    // Texts convert as Italian or English truth words in any case, or else as numbers where
    // nonzero is true; "0,5" is therefore true.
    EXPECT_TRUE(Variant("Vero").toBool());
    EXPECT_FALSE(Variant("falso").toBool());
    EXPECT_TRUE(Variant("TRUE").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_TRUE(Variant("0,5").toBool());
    EXPECT_TRUE(Variant(-1).toBool());
    EXPECT_FALSE(Variant().toBool());
    EXPECT_THROW((void)Variant("forse").toBool(), vb::ConversionError);
    EXPECT_THROW((void)Variant::null().toBool(), vb::ConversionError);
}

// A value that does not convert gives the fallback; one that converts gives its own value, even
// where that equals no fallback.
TEST_F(vbVariant, TheFallbackStandsOnlyForAValueThatDoesNotConvert) {
    // The fields number and truth are read only when converts is true; in the other rows they are
    // fillers.
    struct Case {
        Variant v;
        bool converts;
        double number;
        bool truth;
    };
    const Case cases[] = {
        {Variant(), true, 0, false},        {Variant(-1), true, -1, true},
        {Variant("2,5"), true, 2.5, true},  {Variant("0"), true, 0, false},
        {Variant::null(), false, 0, false}, {Variant("forse"), false, 0, false},
        {Variant("2.5"), false, 0, false},
    };
    for (const Case& c : cases) {
        // The trace text is built on every pass, so Null has to be sidestepped here or its
        // toString() would throw.
        SCOPED_TRACE(c.v.isNull() ? std::string("Null") : c.v.toString());
        // No row holds 7, so a result of 7 can only be the fallback. Trying toBoolOr with both
        // fallbacks likewise shows that a converted truth value ignores them.
        EXPECT_EQ(c.v.toDoubleOr(7), c.converts ? c.number : 7);
        EXPECT_EQ(c.v.toBoolOr(true), c.converts ? c.truth : true);
        EXPECT_EQ(c.v.toBoolOr(false), c.converts ? c.truth : false);
    }
}

TEST_F(vbVariant, AWholeAmountIsFormattedFromItsOwnDigits) {
    // The amount has 16 digits; passing through 15 significant digits would end it in 780 instead
    // of 784.
    EXPECT_EQ(Variant(1677721583222784LL).format("\"L. \"#,##0"), "L. 1.677.721.583.222.784");
    // The picture is written with a comma for thousands and a point for decimals whatever the
    // region; the output swaps them for the Italian signs.
    EXPECT_EQ(Variant(1234.5).format("#,##0.00"), "1.234,50");
    EXPECT_EQ(Variant("1500").format("#,##0"), "1.500");
    EXPECT_THROW((void)Variant::null().format("0"), vb::ConversionError);
}

} // namespace
