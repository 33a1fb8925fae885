"""AILabel on facades whose panels are known by construction, drawn as untidily as real ones."""
import math
import random
import unittest

import ezdxf
from shapely import affinity
from shapely.geometry import Point, Polygon

from program import ProgramTest

SURVEY = (40_123_456.789, 3_456_789.123)
# For each order: whether it goes row by row, and its directions along x and y.
ORDERS = [(True, 1, 1), (True, -1, 1), (True, 1, -1), (True, -1, -1),
          (False, 1, 1), (False, -1, 1), (False, 1, -1), (False, -1, -1)]


class Facade:
    """A drawing, and the (centroid x, centroid y, length, width, area) of each panel in it."""

    def __init__(self, origin, seed, angle=0):
        self.doc = ezdxf.new("R2010", setup=["linetypes", "styles", "dimstyles"])
        self.space = self.doc.modelspace()
        self.origin = origin
        self.turn = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        self.random = random.Random(seed)
        self.panels = []
        # Entities whose own invisible flag is to be set, with where it stands among their tags.
        self.hidden = []

    def at(self, x, y):
        cos, sin = self.turn
        return self.origin[0] + x * cos - y * sin, self.origin[1] + x * sin + y * cos

    def save(self, path):
        """ezdxf does not write the invisible flag, so it is set here, where the writer of a drawing may put it."""
        self.doc.saveas(path)
        lines = path.read_text(encoding="utf-8").split("\n")
        tags = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
        hidden = dict(self.hidden)
        written, where = [], None
        for i, (code, value) in enumerate(tags):
            if code == "0" and where == "at the end":
                written.append(("60", "1"))
            if code == "0":
                where = hidden.get(tags[i + 1][1].strip()) if i + 1 < len(tags) and tags[i + 1][0] == "5" else None
            written.append((code, value))
            if (where, code) in (("before the common fields", "5"), ("among the common fields", "8")) or (
                    where == "among its own" and code == "100" and value != "AcDbEntity"):
                written.append(("60", "1"))
                where = None
        path.write_text("".join(f"{code}\n{value}\n" for code, value in written), encoding="utf-8")

    def expect_outline(self, *runs):
        """A panel with these corners, or these runs of points along its edges."""
        outline = Polygon([self.at(*point) for run in runs for point in run])
        left, bottom, right, top = outline.bounds
        self.panels.append((outline.centroid.x, outline.centroid.y, right - left, top - bottom, outline.area))

    def outline(self, corners):
        self.space.add_lwpolyline([self.at(*corner) for corner in corners], close=True)
        self.expect_outline(corners)

    def expect(self, x, y, length, width, area=None):
        self.panels.append((*self.at(x, y), length, width, area or length * width))

    def joint(self, start, end):
        """One straight joint, with the faults of a tired hand."""
        def along(distance, z=0):
            share = distance / length
            return *self.at(*(a + (b - a) * share for a, b in zip(start, end))), z

        length = math.dist(start, end)
        first, last = (self.random.choice([0, 0, -2, -40, 0.0005, 0.4, 3]) for _ in range(2))
        a, b = first, length - last
        way = self.random.randrange(8)
        if way == 0:
            self.space.add_lwpolyline([along(a)[:2], along(length / 2)[:2], along(b)[:2]])
        elif way == 1:
            self.space.add_line(along(a), along(length * 0.6))
            self.space.add_line(along(b), along(length * 0.4))
        elif way == 2:
            self.space.add_line(along(length * 0.3), along(length * 0.7))
            self.space.add_line(along(a), along(b))
        elif way == 6:
            self.space.add_line(along(a), along(length * 0.41))
            self.space.add_line(along(length * 0.41 + 3), along(b))
        else:
            self.space.add_line(along(a, 7 * (way == 3)), along(b))
        if way == 4:
            self.space.add_line(along(b), along(a))
        if way == 5:
            self.space.add_line(along(length / 3), along(length / 3))

    def wall(self, columns, rows, running_bond):
        width, height = columns * 900, rows * 600
        for row in range(rows + 1):
            self.joint((0, row * 600), (width, row * 600))
        for x in 0, width:
            self.joint((x, 0), (x, height))
        for row in range(rows):
            xs = [0, *range(450 if running_bond and row % 2 else 900, width, 900), width]
            for left, right in zip(xs, xs[1:]):
                self.expect((left + right) / 2, row * 600 + 300, right - left, 600)
                if left:
                    self.joint((left, row * 600), (left, row * 600 + 600))
        self.space.add_line(self.at(-100, 200), self.at(width + 100, 200), dxfattribs={"linetype": "DASHED"})
        self.space.add_linear_dim(self.at(0, 400), self.at(0, 0), self.at(width, 0)).render()

    def odd_shapes(self, y):
        self.space.add_circle(self.at(300, y), 300)
        self.expect(300, y, 600, 600, math.pi * 300**2)
        self.space.add_ellipse(self.at(1500, y), (500, 0), 0.5)
        self.expect(1500, y, 1000, 500, math.pi * 500 * 250)
        self.space.add_arc(self.at(3000, y), 600, self.random.choice([0, 0.0001, 0.28]), 180)
        self.space.add_line(self.at(self.random.choice([2400, 2402.5]), y), self.at(self.random.choice([3600, 3700]), y))
        self.expect(3000, y + 800 / math.pi, 1200, 600, math.pi * 600**2 / 2)
        self.space.add_ellipse(self.at(5500, y), (500, 0), 0.5, 0.001, math.pi - 0.001)
        self.space.add_line(self.at(4900, y), self.at(6100, y))
        self.expect(5500, y + 1000 / 3 / math.pi, 1000, 250, math.pi * 500 * 250 / 2)
        corners = [(0, 0), (600, 0), (600, 300), (300, 300), (300, 600), (0, 600)]
        self.space.add_lwpolyline([self.at(4000 + dx, y + dy) for dx, dy in corners], close=True)
        self.expect(4250, y + 250, 600, 600, 270_000)

    def spline_panels(self, y):
        """Panels edged by splines given only by the points they pass through, measured on ezdxf's curves."""
        def expect_outline(*runs):
            outline = Polygon([point for run in runs for point in run])
            left, bottom, right, top = outline.bounds
            self.panels.append((outline.centroid.x, outline.centroid.y, right - left, top - bottom, outline.area))

        def curve(spline):
            return [(point.x, point.y) for point in spline.construction_tool().flattening(0.0001)]

        top = [(1200, 600), (950, 700), (600, 640), (250, 720), (0, 600)]
        for x, tangents in (0, {}), (2000, {"start_tangent": (-1, 1, 0), "end_tangent": (-1, -1, 0)}):
            corners = [self.at(x + dx, y + dy) for dx, dy in ((0, 600), (0, 0), (1200, 0), (1200, 600))]
            for start, end in zip(corners, corners[1:]):
                self.space.add_line(start, end)
            edge = self.space.add_spline([self.at(x + dx, y + dy) for dx, dy in top], dxfattribs=tangents)
            expect_outline(corners[1:3], curve(edge))
        # A whole outline, which comes back to its first point.
        ring = [(0, 0), (400, -50), (800, 0), (850, 300), (600, 600), (200, 550), (-50, 300), (0, 0)]
        expect_outline(curve(self.space.add_spline([self.at(4000 + dx, y + dy) for dx, dy in ring])))


    def arc(self, centre, radius, start, end):
        """Gives the points along it, as drawn before the facade is turned."""
        cos, sin = self.turn
        turn = math.degrees(math.atan2(sin, cos))
        self.space.add_arc(self.at(*centre), radius, start + turn, end + turn)
        return [(centre[0] + radius * math.cos(math.radians(start + (end - start) * k / 4000)),
                 centre[1] + radius * math.sin(math.radians(start + (end - start) * k / 4000))) for k in range(4001)]

    def double_line_wall(self, columns, rows, widths):
        """Stones of 900 x 600, stack bonded, each joint two long lines as far apart as the joint is wide."""
        def edges(count, size):
            at = [0]
            for joint in range(count - 1):
                at += [at[-1] + size, at[-1] + size + self.random.choice(widths)]
            return [*at, at[-1] + size]

        xs, ys = edges(columns, 900), edges(rows, 600)
        for x in xs:
            self.space.add_line(self.at(x, ys[0]), self.at(x, ys[-1]))
        for y in ys:
            self.space.add_line(self.at(xs[0], y), self.at(xs[-1], y))
        for left, right in zip(xs[::2], xs[1::2]):
            for bottom, top in zip(ys[::2], ys[1::2]):
                self.expect_outline([(left, bottom), (right, bottom), (right, top), (left, top)])

    def outlined_wall(self, columns, rows, gaps):
        """Stones of 900 x 600, each its own closed outline, a little apart."""
        y = 0
        for row in range(rows):
            x = 0
            for column in range(columns):
                self.outline([(x, y), (x + 900, y), (x + 900, y + 600), (x, y + 600)])
                x += 900 + self.random.uniform(*gaps)
            y += 600 + self.random.uniform(*gaps)

    def slivers_and_narrow_stones(self):
        """Joints stroked twice, askew or curved, and stones that are narrow but no joints."""
        for start, end in (((0, 0), (3000, 0)), ((3000, 0), (3000, 1000)), ((3000, 1000), (0, 1000)),
                           ((0, 1000), (0, 0)), ((0, 0), (3000, 1000)), ((0, 1.5), (2995.5, 1000))):
            self.space.add_line(self.at(*start), self.at(*end))
        self.expect_outline([(0, 0), (3000, 0), (3000, 1000)])
        self.expect_outline([(0, 1.5), (2995.5, 1000), (0, 1000)])
        # An arched head stroked at 500 and again at 501, over its base line.
        self.space.add_line(self.at(3500, 0), self.at(4700, 0))
        self.expect_outline(self.arc((4100, 0), 500, 0, 180))
        self.arc((4100, 0), 501, 0, 180)

        self.outline([(0, 1500), (2000, 1500), (2000, 1520), (0, 1520)])
        self.outline([(0, 1600), (3000, 1600), (0, 1630)])
        self.outline([(0, 1700), (3000, 1700), (3000, 1709)])
        # An arched strip 20 deep, and the segment under an arc that rises 20 above its chord.
        outer, inner = self.arc((4100, 1500), 520, 0, 180), self.arc((4100, 1500), 500, 0, 180)
        for x in 3580, 4600:
            self.space.add_line(self.at(x, 1500), self.at(x + 20, 1500))
        self.expect_outline(outer, inner[::-1])
        rise = 20
        half = math.degrees(math.acos((1000 - rise) / 1000))
        self.expect_outline(self.arc((6000, 1000), 1000, 90 - half, 90 + half))
        chord = math.sqrt(1000**2 - (1000 - rise)**2)
        self.space.add_line(self.at(6000 - chord, 2000 - rise), self.at(6000 + chord, 2000 - rise))

class HurriedFacade(Facade):
    """Joints drawn in two strokes a hair apart that overlap a little, or with a short piece that misses its neighbours
    by a tenth of a millimetre. The panels are known by their boxes: a stroke set a hair off shifts their edges."""

    def stroke(self, start, end):
        self.space.add_line(self.at(*start), self.at(*end))

    def hurried_joint(self, start, end, step, off=None):
        """From start to end along x or y, with its fault at `step` along it. Gives how far the stroke after the step is
        set off across the joint; without `off`, it is always a short piece."""
        axis = 0 if start[1] == end[1] else 1
        other = 1 - axis

        def at(along, off_across=0):
            point = [0, 0]
            point[axis], point[other] = along, start[other] + off_across
            return tuple(point)

        low, high = start[axis], end[axis]
        if off is not None and self.random.random() < 0.5:
            # Two strokes, the second set off across the joint, overlapping by 1 to 10 mm beside the step.
            overlap = self.random.uniform(1, 10)
            before, after = self.random.choice([(overlap, 0), (0, overlap), (overlap / 2, overlap / 2)])
            self.stroke(at(low), at(step + before))
            self.stroke(at(step - after, off), at(high, off))
            return off
        # A piece of 5 to 10 mm, whose ends miss the strokes on either side by 0.1 mm.
        piece = self.random.uniform(5, 10)
        self.stroke(at(low), at(step))
        self.stroke(at(step + 0.1), at(step + 0.1 + piece))
        self.stroke(at(step + 0.2 + piece), at(high))
        return 0

    def hurried_wall(self, columns, rows):
        """A wall in running bond. A bed joint may step beside a head joint, where one stroke overshoots it."""
        width, height = columns * 900, rows * 600
        heads = [[0, *range(450 if row % 2 else 900, width, 900), width] for row in range(rows)]
        steps = []
        for row in range(rows + 1):
            near = sorted({*heads[min(row, rows - 1)][1:-1], *heads[max(row - 1, 0)][1:-1]})
            step = self.random.choice([self.random.choice(near), self.random.uniform(20, 430) + near[0]])
            off = self.random.choice([-1, 1]) * self.random.uniform(0.05, 2)
            steps.append((step, self.hurried_joint((0, row * 600), (width, row * 600), step, off)))
        for x in 0, width:
            self.stroke((x, 0), (x, height))
        for row, xs in enumerate(heads):
            for x in xs[1:-1]:
                self.hurried_joint((x, row * 600), (x, row * 600 + 600), row * 600 + 300)
            (bottom_step, bottom_off), (top_step, top_off) = steps[row], steps[row + 1]
            for left, right in zip(xs, xs[1:]):
                # Each edge lies where its stroke lies along the panel.
                bottom = min([0] * (left < bottom_step) + [bottom_off] * (right > bottom_step))
                top = max([0] * (left < top_step) + [top_off] * (right > top_step))
                self.panels.append((*self.at((left + right) / 2, row * 600 + 300), right - left, 600 + top - bottom,
                                    None))

    def hurried_arch(self, x, y):
        """A half disc of radius 400 in a panel of 1200 x 600, its joint drawn in two arcs or with a short piece."""
        radius, centre = 400, self.at(x + 600, y)
        for start, end in ((0, 0), (1200, 0)), ((1200, 0), (1200, 600)), ((1200, 600), (0, 600)), ((0, 600), (0, 0)):
            self.stroke((x + start[0], y + start[1]), (x + end[0], y + end[1]))
        off = self.random.choice([-1, 1]) * self.random.uniform(0.05, 2)
        if self.random.random() < 0.5:
            overlap = math.degrees(self.random.uniform(1, 10) / radius)
            self.space.add_arc(centre, radius, 0, 45 + overlap)
            self.space.add_arc(centre, radius + off, 45, 180)
        else:
            off, miss, piece = 0, math.degrees(0.1 / radius), math.degrees(self.random.uniform(5, 10) / radius)
            self.space.add_arc(centre, radius, 0, 45)
            self.space.add_arc(centre, radius, 45 + miss, 45 + miss + piece)
            self.space.add_arc(centre, radius, 45 + 2 * miss + piece, 180)
        self.panels.append((*self.at(x + 600 - off / 2, y + (radius + off) / 2), 2 * radius + off, radius + off, None))
        self.panels.append((*self.at(x + 600, y + 300), 1200, 600, None))


class JointEnds(Facade):
    """Stones whose joints end a little away from where they should, turned about the origin of the facade. Each stone
    is known by its outline as drawn."""

    def __init__(self, origin, turn):
        super().__init__(origin, seed=0)
        self.angle = turn

    def turned(self, x, y):
        point = affinity.rotate(Point(x, y), self.angle, origin=(0, 0))
        return self.at(point.x, point.y)

    def stroke(self, start, end):
        self.space.add_line(self.turned(*start), self.turned(*end))

    def stone(self, *corners):
        outline = affinity.translate(affinity.rotate(Polygon(corners), self.angle, origin=(0, 0)), *self.origin)
        left, bottom, right, top = outline.bounds
        self.panels.append((outline.centroid.x, outline.centroid.y, right - left, top - bottom, outline.area))

    def slanted_joint(self, x, degrees, top_gap, bottom_gap):
        """A panel 1000 high, parted by a joint that rises from (x + 200, 0) at a shallow angle, and stops short of its
        top and bottom edges by the gaps, measured square to them."""
        run = 1000 / math.tan(math.radians(degrees))
        width = 200 + run + 300
        for start, end in [((0, 0), (width, 0)), ((width, 0), (width, 1000)), ((width, 1000), (0, 1000)),
                           ((0, 1000), (0, 0))]:
            self.stroke((x + start[0], start[1]), (x + end[0], end[1]))
        foot, head = (x + 200, 0), (x + 200 + run, 1000)
        along = lambda point, gap, way: (point[0] + way * gap / math.tan(math.radians(degrees)), point[1] + way * gap)
        self.stroke(along(foot, bottom_gap, 1), along(head, top_gap, -1))
        self.stone((x, 0), foot, head, (x, 1000))
        self.stone(foot, (x + width, 0), (x + width, 1000), head)

    def overlapping_bed_joint(self, y, before, after, off):
        """Two rows of stones 900 x 600, whose bed joint is drawn in two strokes that overlap beside the head joint of
        the row below: the first runs on past it by `before`, the second comes back past it by `after`, set `off` up."""
        for start, end in [((0, y), (1800, y)), ((1800, y), (1800, y + 1200)), ((1800, y + 1200), (0, y + 1200)),
                           ((0, y + 1200), (0, y)), ((900, y), (900, y + 600))]:
            self.stroke(start, end)
        self.stroke((0, y + 600), (900 + before, y + 600))
        self.stroke((900 - after, y + 600 + off), (1800, y + 600 + off))
        self.stone((0, y), (900, y), (900, y + 600), (0, y + 600))
        self.stone((900, y), (1800, y), (1800, y + 600 + off), (900, y + 600 + off))
        self.panels.append(None)  # the stone across the bed joint, whose step is not checked


class UntidyFacades(ProgramTest):
    def number(self, facade, order, angle=0):
        """The labels as (x, y, their numbers), in the order of their codes. Checks that nothing else has changed."""
        facade.save(self.folder / "in.dxf")
        self.run_script([f"LabelSet CodePrefix=A SortMode={order} DwgRotation={angle}", "AILabel", "ALL", "", "",
                         "SAVEAS out.dxf"], "in.dxf")
        drawn = {entity.dxf.handle: entity for entity in ezdxf.readfile(self.folder / "in.dxf").modelspace()}
        saved = ezdxf.readfile(self.folder / "out.dxf").modelspace()
        self.assertEqual(len(saved), len(drawn) + 2 * len(facade.panels))
        for line in saved.query("LINE"):
            before = drawn[line.dxf.handle].dxf
            self.assertEqual((line.dxf.start, line.dxf.end), (before.start, before.end))
        labels = sorted(saved.query("TEXT"), key=lambda text: int(text.dxf.text[1:]))
        self.assertEqual([text.dxf.text for text in labels], [f"A{n + 1}" for n in range(len(facade.panels))])
        return [(*text.dxf.align_point.vec2, [tag.value for tags in text.xdata.data.values() for tag in tags if tag.code == 1040])
                for text in labels]

    def check(self, label, panel):
        x, y, length, width, area = panel
        self.assertLess(math.dist(label[:2], (x, y)), 0.01, panel)
        # The first real of the record is the definition's width.
        # Sizes are kept to a thousandth, and the gap at the end of an ellipse is closed along its tangent.
        self.assertLess(math.dist(label[2][1:3], (length, width)), 0.0015, panel)
        self.assertAlmostEqual(label[2][7], area / 1e6, delta=2e-6)

    def test_each_order_numbers_every_panel_once(self):
        for order, (by_rows, dx, dy) in enumerate(ORDERS):
            for origin in (0, 0), SURVEY:
                with self.subTest(order=order, origin=origin):
                    facade = Facade(origin, seed=order + origin[0])
                    facade.wall(7, 6, running_bond=by_rows)
                    facade.panels.sort(key=lambda p: (p[1] * dy, p[0] * dx) if by_rows else (p[0] * dx, p[1] * dy))
                    for label, panel in zip(self.number(facade, order), facade.panels):
                        self.check(label, panel)

    def test_running_bond_and_odd_shapes_in_every_order(self):
        for order in range(8):
            with self.subTest(order=order):
                facade = Facade(SURVEY if order % 2 else (0, 0), seed=100 + order)
                facade.wall(9, 8, running_bond=True)
                facade.odd_shapes(6000)
                labels = self.number(facade, order)
                for panel in facade.panels:
                    self.check(min(labels, key=lambda label: math.dist(label[:2], panel[:2])), panel)

    def test_hurried_joints_keep_every_panel_at_its_size(self):
        for seed in range(4):
            with self.subTest(seed=seed):
                facade = HurriedFacade(SURVEY if seed % 2 else (0, 0), seed=300 + seed)
                facade.hurried_wall(14, 14)
                for arch in range(4):
                    facade.hurried_arch(1500 * arch, -1000)
                labels = self.number(facade, 0)
                for panel in facade.panels:
                    # The centres are those of the boxes; the boxes are exact.
                    label = min(labels, key=lambda label: math.dist(label[:2], panel[:2]))
                    self.assertLess(math.dist(label[2][1:3], panel[2:4]), 0.0015, panel)

    def test_panels_edged_by_fit_point_splines(self):
        for origin in (0, 0), SURVEY:
            with self.subTest(origin=origin):
                facade = Facade(origin, seed=200)
                facade.spline_panels(0)
                labels = self.number(facade, 0)
                for panel in facade.panels:
                    self.check(min(labels, key=lambda label: math.dist(label[:2], panel[:2])), panel)

    def test_joints_that_stop_short_or_run_on_keep_their_stones_at_size(self):
        for origin in (0, 0), (500_000, 3_000_000):
            for turn in 0, 17.3, -40:
                with self.subTest(origin=origin, turn=turn):
                    facade = JointEnds(origin, turn)
                    facade.slanted_joint(0, 8, 2, 0)
                    facade.slanted_joint(8000, 6, 2.9, 2.9)
                    facade.slanted_joint(20000, 3, 0.1, 1)
                    facade.overlapping_bed_joint(2000, 0.68, 9.01, 0.129)
                    facade.overlapping_bed_joint(4000, 2.5, 2.5, -2)
                    facade.overlapping_bed_joint(6000, 0.68, 30, -1)
                    facade.overlapping_bed_joint(8000, 25, 9.01, 0.5)
                    facade.overlapping_bed_joint(10000, 9.01, 50, 0.1)
                    facade.overlapping_bed_joint(12000, 60, 0.68, -0.129)
                    labels = self.number(facade, 0)
                    for panel in filter(None, facade.panels):
                        label = min(labels, key=lambda label: math.dist(label[:2], panel[:2]))
                        self.assertLess(math.dist(label[2][1:3], panel[2:4]), 0.0015, panel)
                        self.assertAlmostEqual(label[2][7], panel[4] / 1e6, delta=2e-6)


    def test_joints_and_slivers_are_judged_by_their_width_however_they_run(self):
        for angle in 0, 13.3, 31, 45, 104:
            for origin in (0, 0), SURVEY:
                with self.subTest(angle=angle, origin=origin):
                    facade = Facade(origin, seed=400, angle=angle)
                    facade.slivers_and_narrow_stones()
                    labels = self.number(facade, 0)
                    for panel in facade.panels:
                        self.check(min(labels, key=lambda label: math.dist(label[:2], panel[:2])), panel)

    def test_turned_facades_with_double_line_joints_or_outlines_apart(self):
        cases = [(3, 2, 13.3, [5], None), (5, 4, 5, [2, 3, 5, 8], None), (5, 4, 22.5, [2, 4, 6, 8], None),
                 (5, 4, 45, [8], None), (5, 4, 38, None, (1.1, 2)), (4, 3, 7.5, None, (1.1, 2))]
        for columns, rows, angle, widths, gaps in cases:
            # Measured as the drawing lies, and square to the stones.
            for measured in 0, angle:
                with self.subTest(angle=angle, widths=widths, gaps=gaps, measured=measured):
                    facade = Facade(SURVEY if measured else (0, 0), seed=int(500 + angle), angle=angle)
                    if widths:
                        facade.double_line_wall(columns, rows, widths)
                    else:
                        facade.outlined_wall(columns, rows, gaps)
                    if measured:
                        facade.panels = [(*panel[:2], 900, 600, panel[4]) for panel in facade.panels]
                    labels = self.number(facade, 0, measured)
                    self.assertEqual(len(labels), columns * rows)
                    for panel in facade.panels:
                        self.check(min(labels, key=lambda label: math.dist(label[:2], panel[:2])), panel)

    def test_a_joint_that_cannot_be_seen_parts_nothing(self):
        facade = Facade((0, 0), seed=600)
        for layer, hide in ("OFF", lambda layer: layer.off()), ("FROZEN", lambda layer: layer.freeze()):
            hide(facade.doc.layers.add(layer))
        hidden = ["OFF", "FROZEN", "before the common fields", "among the common fields", "among its own",
                  "at the end"]
        for row, how in enumerate(hidden):
            y = row * 700
            facade.outline([(0, y), (1800, y), (1800, y + 600), (0, y + 600)])
            joint = facade.space.add_line((900, y), (900, y + 600), dxfattribs={"layer": how if row < 2 else "0"})
            arc = facade.space.add_arc((2900, y + 300), 300, 270, 90, dxfattribs={"layer": how if row < 2 else "0"})
            facade.outline([(2600, y), (3200, y), (3200, y + 600), (2600, y + 600)])
            if row >= 2:
                facade.hidden += [(joint.dxf.handle, how), (arc.dxf.handle, how)]
        facade.panels.sort(key=lambda panel: (panel[1], panel[0]))
        for label, panel in zip(self.number(facade, 0), facade.panels):
            self.check(label, panel)
        drawn = ezdxf.readfile(self.folder / "in.dxf").entitydb
        self.assertEqual({drawn[handle].dxf.invisible for handle, _ in facade.hidden}, {1})


if __name__ == "__main__":
    unittest.main()
